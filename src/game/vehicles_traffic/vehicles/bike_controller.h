#pragma once

#include "game/vehicles_traffic/vehicles/two_wheel_drive.h"
#include "game/vehicles_traffic/vehicles/vehicle_controller.h"

namespace engine {
class Animator;
}

namespace KavoGame::Character {
class PlayerInteractionsManager;
}

namespace KavoGame::Vehicle {

/// Rides a bicycle, frame by frame. Pedalling and jumping cost stamina.
class BikeController final : public VehicleController, public TwoWheelDrive {
public:
    static constexpr float DropSpeed = 14.8f;  ///< m/s

    float Speed = 0.f;  ///< km/h, forward
    /// The rider is mounting or falling, and neither pedals nor steers.
    bool crashed = false;

    VehicleType GetVehicleType() const override { return VehicleType::Bike; }
    void Init(Vehicle::DrivableVehicle& vehicle) override;
    using VehicleController::DeInit;
    void DeInit(engine::Delegate<> callbackAfterDeInit) override;

    /// An impact throws the rider off if it is hard, or comes in the air.
    void DropFromSpeed(float relativeSpeed);
    void DropFrom() override { Run(FallOff()); }

private:
    void OnFrame() override;
    void OnLateFrame() override;

    void Inputs();
    void Jump() const;
    void SpendStamina();
    void Lean() const;
    engine::Routine FallOff();

    float leanInput = 0.f;
    bool brakingNow = false;
};

/// Beside a `BikeController`: hands the player's bones to the bicycle's animator, and tells that what the rider does.
class BikeAnimatorController final : public engine::Component {
public:
    /// Seconds that the animator takes to mount.
    float TimeToSit = 0.f;

    void Init(engine::Animator& bicycleAnimator);
    void DeInit();

private:
    void OnFrame() override;
    void OnLateFrame() override;

    engine::Routine Mount();

    engine::Ref<engine::Animator> animator;
    engine::Ref<BikeController> bikeController;
    engine::Ref<Character::PlayerInteractionsManager> playerInteractionsManager;
    bool sit = false;
    bool isTweaking = false;
    float tweakingTimer = 0.f;  // seconds
};

}  // namespace KavoGame::Vehicle
