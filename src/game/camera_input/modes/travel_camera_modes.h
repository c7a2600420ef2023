#pragma once

#include "game/camera_input/modes/chase_camera_mode.h"

namespace KavoGame::GlobalComponent {

/// A chase camera for speed. It backs off as its target gets faster and, left alone, swings behind the direction of
/// travel. It reads the look axes directly, not through the input slots.
class TravelCameraMode : public Character::Modes::ChaseCameraMode {
public:
    void Init() override;
    void OnActivate() override;
    void GameUpdate() override;
    void PostUpdate() override;

protected:
    Character::Input::PositionFilter velocityFilter{kFilterLength, 1.f};

private:
    float WantedDistance() const override;

    void UpdateDir();
    void UpdateAutoReset();
    float YawGoal();

    engine::Vec3 targetVelocity;  // of the follow point
    float rollbackDistance = 0.f;
    bool autoCameraVelocityTurn = false;  // it is swinging behind the direction of travel
    float autoRotSpeed = 0.f;             // degrees a second
};

class VehicleCameraMode final : public TravelCameraMode {
public:
    Character::Modes::Type Type() const override { return Character::Modes::Type::ThirdPersonVehicle; }
};

/// For gliding and the rope: its pitch follows the flight too.
class FlyCameraMode final : public TravelCameraMode {
public:
    Character::Modes::Type Type() const override { return Character::Modes::Type::Fly; }

private:
    float PitchGoal() const override;
};

}  // namespace KavoGame::GlobalComponent
