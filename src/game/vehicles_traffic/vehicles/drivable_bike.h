#pragma once

#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"

namespace KavoGame::Vehicle {

class BikeTrigger;

/// A vehicle whose rider can be thrown off.
class DrivableTwoWheeler : public DrivableVehicle {
public:
    engine::Ref<Vehicle::BikeTrigger> BikeTrigger;

    void Drive(HitEntity& driver) override;
    void GetOut() override;
};

/// A bicycle. The animator on its root poses the rider, and its own collisions neither harm it nor make a noise.
class DrivableBike final : public DrivableTwoWheeler {
public:
    /// The skeleton whose place the player's takes.
    engine::Ref<engine::Object> metarig;
    /// Where the rider's hit box goes.
    engine::Ref<engine::Object> DriverStatPoint;

    VehicleType GetVehicleType() const override { return VehicleType::Bike; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    engine::Ref<engine::Object> GetDriverSkeletonRoot() const override { return metarig; }

    void Init() override {}
    void OnContactEnter(const engine::Contact& contact) override;
};

/// Held upright while it is ridden. A rider who is not the player falls off at any hit or hard knock.
class DrivableMotorcycle final : public DrivableTwoWheeler {
public:
    engine::Ref<engine::Object> DriverStatPoint;

    VehicleType GetVehicleType() const override { return VehicleType::Moto; }

    void Init() override;
    /// At any speed.
    bool IsAbleToEnter() const override { return !IsOnWater; }
    /// Only when both sides are; if one is, the offset leads to the other.
    bool IsDoorBlockedOffset(engine::LayerMask blockedLayerMask, const engine::Object& driver,
                             engine::Vec3& offset) const override;
    void Drive(HitEntity& driver) override;
    void SetDummyDriver(DummyDriverVehicle& driver) override;
    void OnDriverVehicleStatusDamageEvent(float damage, engine::Ref<HitEntity> owner) override;

    /// Stops it dead.
    void StopVehicle() override;
    /// Frees it to tip over, and throws its rider off.
    void Unsettle(HitEntity& disturber) override;
    void SteerStabilization(float steer) override;
    void ConstraintsSetup(bool isIn) override;
    void OnContactEnter(const engine::Contact& contact) override;

private:
    void KnockRiderOff(engine::Ref<HitEntity> disturber, engine::Vec3 push);
    void LetFall();
    void OnReturned(engine::Object&) { LetFall(); }
};

}  // namespace KavoGame::Vehicle
