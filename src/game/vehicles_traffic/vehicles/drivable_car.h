#pragma once

#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"

namespace KavoGame::Vehicle {

class SteeringWheels;

/// A vehicle with doors, which keeps itself level in corners.
class DrivableCar : public DrivableVehicle {
public:
    void DeInit() override;
    bool IsAbleToEnter() const override;
    bool IsDoorBlockedOffset(engine::LayerMask blockedLayerMask, const engine::Object& driver,
                             engine::Vec3& offset) const override;
    /// For someone who is not the player. Ignored while the player drives, or a door is open already.
    void OpenVehicleDoor(VehicleDoor door, bool isGettingIn) override;
    void Drive(HitEntity& driver) override;
    /// Takes its brakes off.
    void Unsettle(HitEntity& disturber) override;
    void ApplyStabilization(float force) override;

private:
    void OnCreate() override;
    void CheckLocationOnGround() override { OnGround = IsAnyWheelGrounded(); }

    engine::Routine ShutDoorAfter(float seconds);
    void ReturnDoorModel();
    void OnDoorModelReturned(engine::Object&);

    engine::Ref<SteeringWheels> steeringWheels;
    engine::Ref<VehicleSpecific> vehicleSpecific;  // the copy whose door is open
    engine::RunningRoutine doorRoutine;
    bool whileDoorOpenLock = false;
};

}  // namespace KavoGame::Vehicle
