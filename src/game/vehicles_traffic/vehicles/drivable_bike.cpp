/*
 * Adds to the common vehicle what two wheels need: a trigger that is live only during the player's
 * ride, a lock that holds a motorcycle upright, and ways for the rider to come off. Drive and Init
 * prepare the inertia, and Drive sets the lock; LetFall undoes both once the rider is knocked off
 * or the machine goes back to the pool. Impacts reach the player through the controller and any
 * other rider through DummyDriver.
 */
#include "game/vehicles_traffic/vehicles/drivable_bike.h"

#include "engine/physics/contact.h"
#include "engine/physics/wheel.h"
#include "engine/scene/time.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/transform_utils.h"
#include "game/vehicles_traffic/vehicles/bike_controller.h"
#include "game/vehicles_traffic/vehicles/driver_vehicle_status.h"
#include "game/vehicles_traffic/vehicles/dummy_driver_vehicle.h"
#include "game/vehicles_traffic/vehicles/motorcycle_controller.h"
#include "game/vehicles_traffic/vehicles/vehicle_parts.h"
#include "game/vehicles_traffic/vehicles/vehicle_status.h"

namespace KavoGame::Vehicle {
namespace {

using namespace engine;
using GlobalComponent::PoolManager;

constexpr float SpeedForDrop = 5.f;  // m/s
constexpr float DamageForDropMultipler = 0.003f;
constexpr float kStandTorque = 400.f;  // N m
constexpr float kLeanPerSteer = 0.5f;
constexpr float kLeanRate = 15.f;  // a second

}  // namespace

void DrivableTwoWheeler::Drive(HitEntity& driver) {
    DrivableVehicle::Drive(driver);
    BikeTrigger->SetEnabled(true);
    BikeTrigger->Init();
}

void DrivableTwoWheeler::GetOut() {
    DrivableVehicle::GetOut();
    BikeTrigger->SetEnabled(false);
}

void DrivableBike::OnContactEnter(const Contact& contact) {
    if (controller && Character::PlayerInteractionsManager::IsPlayerInVehicle())
        controller.As<BikeController>()->DropFromSpeed(contact.ImpactSpeed());
}

void DrivableMotorcycle::Init() {
    // A motorcycle that the player has left stands on its substrate: handed out again, it would have no wheels.
    ChangeSubstrate(false);
    GetVehicleStatus()->Initialization();
    ChangeBodyColor(BodyRenderers);
    // Whatever state the ride ended in, the return to the pool frees the roll and resets the
    // inertia; ApplyCenterOfMass below sets the inertia anew each time Init runs.
    PoolManager::Instance()->AddBeforeReturnEvent(*this, {*this, &DrivableMotorcycle::OnReturned});
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
}

bool DrivableMotorcycle::IsDoorBlockedOffset(LayerMask blockedLayerMask, const Object& driver, Vec3& offset) const {
    using enum VehiclePointsContainer::Entry;
    const bool isLeftBlocked = IsSideBlocked(-Self().Right(), ExitLeftMinDistance, blockedLayerMask);
    const bool isRightBlocked = IsSideBlocked(Self().Right(), ExitRightMinDistance, blockedLayerMask);
    // Equal answers mean both sides are free, which needs no offset, or both are blocked, which
    // leaves only the way up. Unlike the base version, one blocked side does not count as blocked
    // here.
    if (isLeftBlocked == isRightBlocked) {
        offset = isLeftBlocked ? kUp * ExitUpMinDistance : kZero;
        return isLeftBlocked;
    }
    offset = VehiclePoints.At(isLeftBlocked ? Door : OtherSide).Position() - driver.Position();
    return false;
}

void DrivableMotorcycle::Drive(HitEntity& driver) {
    DrivableTwoWheeler::Drive(driver);
    // An earlier LetFall may have reset the inertia, so it is worked out again before the roll is
    // locked.
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ConstraintsSetup(true);
}

void DrivableMotorcycle::SetDummyDriver(DummyDriverVehicle& driver) {
    DrivableVehicle::SetDummyDriver(driver);
    PoolManager& pool = *PoolManager::Instance();
    const Ref<HitEntity> hitBox = driver.DriverVehicleStatus;
    hitBox->DamageEvent.Add(*this, &DrivableMotorcycle::OnDriverVehicleStatusDamageEvent);
    // The hit box goes back to the pool with its rider, so the listener has to come off or a later
    // use of it would still report here. The machine falls only if the player is not on it.
    pool.AddBeforeReturnEvent(driver, {*this, [this, hitBox](Object&) {
                                           hitBox->DamageEvent.RemoveAllOf(*this);
                                           if (!controller) LetFall();
                                       }});
}

void DrivableMotorcycle::OnDriverVehicleStatusDamageEvent(float damage, Ref<HitEntity> owner) {
    if (!DummyDriver) return;
    // The push points from the one who did the damage to the rider and grows with the damage: 100
    // gives a length of 0.3. Without an owner there is no direction, so the rider just drops.
    const Vec3 away = owner ? Normalized(DummyDriver->Self().Position() - owner->Self().Position()) : kZero;
    KnockRiderOff(owner, away * damage * DamageForDropMultipler);
}

void DrivableMotorcycle::OnContactEnter(const Contact& contact) {
    DrivableVehicle::OnContactEnter(contact);
    if (controller) controller.As<MotorcycleController>()->DropFromSpeed(contact.ImpactSpeed());
    // At exactly 5 m/s the rider still holds on. In a crash with another vehicle its driver is
    // named as the cause; anything else leaves the cause null.
    if (!DummyDriver || contact.ImpactSpeed() <= SpeedForDrop) return;
    const Ref<VehicleStatus> other = contact.other.Self().Get<VehicleStatus>();
    KnockRiderOff(other ? other->GetVehicleDriver() : nullptr, contact.Normal());
}

void DrivableMotorcycle::KnockRiderOff(Ref<HitEntity> disturber, Vec3 push) {
    // Both callers have made sure that there is a DummyDriver.
    DummyDriver->DropRagdoll(disturber, push, true, false, 0.f);
    LetFall();
}

void DrivableMotorcycle::Unsettle(HitEntity& disturber) {
    if (!DummyDriver) return;
    // Only the locks are released; unlike LetFall, this keeps the computed inertia.
    MainRigidbody().SetLocks({});
    DummyDriver->DropRagdoll(disturber, Self().Up(), false, false, 0.f);
}

void DrivableMotorcycle::LetFall() {
    ConstraintsSetup(false);
    MainRigidbody().ResetInertia();
}

void DrivableMotorcycle::ConstraintsSetup(bool isIn) {
    MainRigidbody().SetLocks({.z = isIn});
}

void DrivableMotorcycle::StopVehicle() {
    for (const Ref<Wheel> wheel : WheelColliders()) {
        wheel->SetMotorTorque(0.f);
        // Torques stay on a wheel until they are set again, so the brake keeps holding after the
        // velocity has been cleared.
        wheel->SetBrakeTorque(kStandTorque);
    }
    MainRigidbody().SetVelocity(kZero);
}

void DrivableMotorcycle::SteerStabilization(float steer) {
    const float roll = EulerAngles(Self().Rotation()).z;
    // The lean goes against the sign of the steer and is half its size: a steer of 30 aims at a
    // roll of -15. LerpAngle takes the short way round, so a roll read as 350 is not swung through
    // the full circle to reach zero.
    GlobalComponent::Utils::SetRoll(Self(), LerpAngle(roll, -steer * kLeanPerSteer, kLeanRate * time::Delta()));
}

}  // namespace KavoGame::Vehicle
