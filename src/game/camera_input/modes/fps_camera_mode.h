#pragma once

#include "game/camera_input/modes/camera_mode.h"

namespace KavoGame::Character::Modes {

/// Looks out of the target's eyes, and hides its body.
class FPSCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Type::FPS; }
    void Init() override;
    void OnActivate() override;
    void OnDeactivate() override { ShowTarget(true); }
    void SetCameraTarget(engine::Ref<engine::Object> target) override;
    void Reset() override;
    void PostUpdate() override;

private:
    engine::Vec3 GetEyePos() const;
    void AlignWithTarget();
    void RotateCamera(engine::Vec2 input);
    void UpdateDir();
    void UpdateTargetVisibility();
    void ShowTarget(bool show);

    float rotX = 0.f;
    float rotY = 0.f;
    bool targetHide = false;
    float activateTimeout = 0.f;  // while it runs, the view is the target's own
};

}  // namespace KavoGame::Character::Modes
