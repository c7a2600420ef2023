#pragma once

#include "engine/scene/object.h"
#include "game/vehicles_traffic/vehicles/car_controller.h"
#include "game/vehicles_traffic/vehicles/two_wheel_drive.h"

namespace KavoGame::Vehicle {

class MotorcycleSpecific;

/// Rides a motorcycle, frame by frame, with a car's gears and sounds. It steers less the faster it goes, and leans into
/// bends. Once the player has mounted, the record's own rider is shown in its place.
class MotorcycleController final : public CarController, public TwoWheelDrive {
public:
    static constexpr float DropSpeed = 15.f;  ///< m/s
    static constexpr float LeanAngle = 35.f;  ///< degrees

    VehicleType GetVehicleType() const override { return VehicleType::Moto; }
    void Init(Vehicle::DrivableVehicle& vehicle) override;
    using CarController::DeInit;
    void DeInit(engine::Delegate<> callbackAfterDeInit) override;

    /// An impact throws the rider off if it is hard, or comes in the air.
    void DropFromSpeed(float relativeSpeed);
    void DropFrom() override;

private:
    void OnStep() override {}
    void OnFrame() override;
    void OnLateFrame() override;

    void Inputs();
    void Lean() const;
    void Steer() const;
    void Drive() const;
    void Braking();
    /// The share of the steering that is left at this speed.
    float Agility() const;

    void SwithDriverModel(bool isGetin) const;
    engine::Routine SwithDriverModelDelay(float time, bool isGetin);
    engine::Routine FallOff();
    void HoldFrontWheelAt(engine::Ref<engine::Object> point) const;

    engine::Ref<MotorcycleSpecific> motorcycleSpecific;
    engine::Ref<engine::Object> helm;
    engine::Quat helmStartRotation;
    float helmAngleMultiplier = 1.f;
    float leanInput = 0.f;
};

}  // namespace KavoGame::Vehicle
