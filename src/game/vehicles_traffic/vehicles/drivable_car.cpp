/*
 * Lets people other than the player use a car's doors, and steadies the body on its suspension. To
 * open a door the car hides its simple model and mounts a pooled detailed copy, which a routine
 * sends back after the animation. Every way of ending this goes through the copy's return to the
 * pool, where OnDoorModelReturned restores the state. While vehicleSpecific is set, a door counts
 * as open.
 */
#include "game/vehicles_traffic/vehicles/drivable_car.h"

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/transform_utils.h"
#include "game/vehicles_traffic/vehicles/vehicle_parts.h"
#include "game/vehicles_traffic/vehicles/vehicle_specific.h"

namespace KavoGame::Vehicle {
namespace {

using namespace engine;
using GlobalComponent::PoolManager;

constexpr float kPlainDoorTime = 1.f;  // seconds, for a record that names none

}  // namespace

void DrivableCar::OnCreate() {
    DrivableVehicle::OnCreate();
    steeringWheels = Self().Get<SteeringWheels>();
    if (!steeringWheels) log::Warning("Drivable car without steeringWheels");
    if (WheelColliders().empty()) log::Error("Drivable car without wheels");
}

void DrivableCar::DeInit() {
    ReturnDoorModel();
    DrivableVehicle::DeInit();
}

bool DrivableCar::IsAbleToEnter() const {
    return DrivableVehicle::IsAbleToEnter() && !whileDoorOpenLock && !IsOnWater;
}

bool DrivableCar::IsDoorBlockedOffset(LayerMask blockedLayerMask, const Object& driver, Vec3& offset) const {
    if (DrivableVehicle::IsDoorBlockedOffset(blockedLayerMask, driver, offset)) return true;
    // The base leaves a sideways offset even when the left side is free; a car's own door needs
    // none.
    offset = kZero;
    return false;
}

void DrivableCar::OpenVehicleDoor(VehicleDoor door, bool isGettingIn) {
    if (controller || vehicleSpecific || !VehicleSpecificPrefab) return;
    PoolManager& pool = *PoolManager::Instance();
    vehicleSpecific = pool.GetFromPool<VehicleSpecific>(VehicleSpecificPrefab);
    whileDoorOpenLock = true;
    // The clean-up hangs on the return itself, so it runs whether the routine, Drive or DeInit
    // sends the copy back.
    pool.AddBeforeReturnEvent(vehicleSpecific, {*this, &DrivableCar::OnDoorModelReturned});
    ShowSimpleModel(false);
    GlobalComponent::Utils::Mount(vehicleSpecific->Self(), Self());

    const Ref<CarSpecific> car = vehicleSpecific.As<CarSpecific>();
    const bool isLeft = door == VehicleDoor::LeftDoor;
    if (car) car->SwingDoor(isLeft ? CarSpecific::LeftDoorOpenTrigger : CarSpecific::RightDoorOpenTrigger, isGettingIn);
    doorRoutine = Run(ShutDoorAfter(car ? car->GetOutAnimationTime : kPlainDoorTime));
}

Routine DrivableCar::ShutDoorAfter(float seconds) {
    co_await Seconds(seconds / 2.f);
    // The player may get in again half-way, before the copy is gone: with a door time of 1 s the
    // lock ends after 0.5 s and the copy leaves after 1 s. Drive copes with a copy that is still
    // there.
    whileDoorOpenLock = false;
    co_await Seconds(seconds / 2.f);
    ReturnDoorModel();
}

void DrivableCar::ReturnDoorModel() {
    PoolManager::Instance()->ReturnToPool(vehicleSpecific);
}

void DrivableCar::OnDoorModelReturned(Object&) {
    // Left running, it would cut short the door of the next entry, and send that model back half-way.
    doorRoutine.Stop();
    whileDoorOpenLock = false;
    vehicleSpecific = nullptr;
    if (!controller) ShowSimpleModel(true);
}

void DrivableCar::Drive(HitEntity& driver) {
    // The copy has to leave before the controller's model arrives. Its return shows the simple
    // model, as there is no controller yet, and the base Drive then hides it again.
    ReturnDoorModel();
    DrivableVehicle::Drive(driver);
}

void DrivableCar::Unsettle(HitEntity&) {
    for (const Ref<Wheel> wheel : WheelColliders()) wheel->SetBrakeTorque(0.f);
}

void DrivableCar::ApplyStabilization(float force) {
    if (!OnGround) return;
    const Vec3 pivot = (VehiclePoints.CenterOfMass ? *VehiclePoints.CenterOfMass : Self()).Position();
    float imbalance = 0.f;
    for (const Ref<Wheel> wheel : WheelColliders()) {
        const Vec3 mount = wheel->Self().Position();
        // About 0 for a wheel pushed right up to its mount and 1 for one hanging at full travel.
        const float extension = Distance(wheel->WorldPose().position, mount) / wheel->Suspension().distance;
        // Wheels left of the pivot count as positive and those to the right as negative, so a
        // level car sums to zero. With four wheels 0.8 m out, the left ones at 0.75 and the right
        // ones at 0.25, the sum is 1.2 - 0.4 = 0.8.
        imbalance += extension * Dot(pivot - mount, Self().Right());
    }
    MainRigidbody().AddLocalTorque(kForward * (imbalance * force));
}

}  // namespace KavoGame::Vehicle
