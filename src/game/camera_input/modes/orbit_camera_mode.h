#pragma once

#include "game/camera_input/modes/camera_mode.h"

namespace KavoGame::Character::Modes {

/// Circles, pans and zooms around a point, as one inspects a model.
class OrbitCameraMode final : public CameraMode {
public:
    Modes::Type Type() const override { return Type::Orbit; }
    void Init() override { InitWithConfig(); }
    void OnActivate() override;
    void SetCameraTarget(engine::Ref<engine::Object> target) override;
    void PostUpdate() override;

    /// Glides over to what is under a pixel. It takes no input meanwhile.
    void ResetCamera(engine::Vec2 position);

private:
    void CenterOn(engine::Vec3 point, engine::Vec2 firstTurn);
    void RotateCamera(engine::Vec2 input);
    void KeepPitchInLimits();
    void ZoomCamera(float amount);
    void PanCamera(engine::Vec2 pixel);
    void PanCameraWithMove(engine::Vec2 move);
    void PanCameraDelta(engine::Vec2 acrossTheView);
    void InterpolateTarget();

    engine::Vec2 lastPanPosition;  // the pixel that the last pan came to
    bool panValid = false;         // the player is panning
    engine::Vec3 newTarget;
    float interpolateTime = 0.f;  // seconds left of a glide to `newTarget`; negative without one
};

}  // namespace KavoGame::Character::Modes
