#pragma once

#include "game/camera_input/modes/chase_camera_mode.h"

namespace KavoGame::Character::Modes {

/// The camera on foot. It swings after sideways movement, drifts back behind the player some time after it was turned
/// by hand, and turns towards the auto-aim target for a moment when the player starts to aim.
class ThirdPersonCameraMode final : public ChaseCameraMode {
public:
    /// The drift back: seconds before it starts, its pace, and whether there is one.
    float AutoResetTimeout = 1.f;
    float AutoResetSpeed = 1.f;
    bool AutoReset = true;
    /// The turn towards the auto-aim target: its pace, and its seconds for each press.
    float AutoAimSensitivity = 1.f;
    float AutoAimDuration = 0.2f;

    Modes::Type Type() const override { return Type::ThirdPerson; }
    void OnActivate() override;
    void FixedStepUpdate() override;
    void GameUpdate() override;
    void PostUpdate() override;

private:
    void UpdateFollow();
    void UpdateYRotation();
    void UpdateDir();
    void UpdateAutoReset(engine::Vec3& dir);
    void UpdateAutoAim(engine::Ref<engine::Object> aimTarget);

    bool hasRotated = false;     // by hand, since the last drift back
    float targetVelocity = 0.f;  // level speed of the follow point, in m/s
    float currentAutoAimDuration = 0.f;
    bool currentAutoAimPerformed = false;
};

}  // namespace KavoGame::Character::Modes
