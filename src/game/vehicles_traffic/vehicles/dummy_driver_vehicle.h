#pragma once

#include "engine/base/event.h"
#include "engine/scene/object.h"

namespace KavoGame::Character::CharacterController {
class HitEntity;
class Human;
}  // namespace KavoGame::Character::CharacterController

namespace KavoGame::Enemy {
class DriverVehicleStatus;
}

namespace KavoGame::Vehicle {

class DrivableVehicle;

/// The pooled driver of a vehicle that is not the player's: a posed model and a hit box, with no mind. It gives way to
/// a full NPC when it is dragged out, gets out, or is knocked off.
class DummyDriverVehicle final : public engine::Component {
public:
    using HitEntity = Character::CharacterController::HitEntity;
    using Human = Character::CharacterController::Human;
    using DummyEvent = engine::Event<>;

    static constexpr float CorpseFallAnimationLength = 1.7f;  ///< seconds
    static constexpr float GetOutAlarmRange = 30.f;           ///< metres
    static constexpr float DropForce = 4000.f;                ///< newtons, for one step

    /// The seated model, the NPC that takes its place, and its `DriverVehicleStatus`.
    engine::Template DriverModel;
    engine::Template DriverNPC;
    engine::Template DriverVehStatusPrefab;
    /// Seconds that it takes to be dragged out, and to get out of its own accord. Being dragged out takes as long as
    /// the vehicle's model says.
    float forceGetOutAnimationLength = 3.f;
    float getOutAnimationLength = 2.8f;

    bool DriverDead = false;
    /// Empty once the driver is dead.
    engine::Ref<Enemy::DriverVehicleStatus> DriverVehicleStatus;
    /// Raised once, when the driver has got out, and then cleared.
    DummyEvent DummyExitEvent;

    /// Whether someone sits there, dead or alive.
    bool HaveDriver() const { return static_cast<bool>(initDriver); }
    /// The NPC, from when it begins to get out until `DummyExitEvent` has been raised.
    engine::Ref<Human> GetInitedHuman() const { return initedHuman; }

    /// Takes its seat in `vehicle`, whose child it must already be.
    void InitDriver(DrivableVehicle& vehicle);
    /// Takes the model away.
    void DeInitDriver();
    /// Sends the vehicle's traffic driver, if any, back to the pool.
    void DeInitTrafficDriver();
    /// It slumps, and stays until somebody takes it out.
    void DriverDie();
    /// Gets out, or with `force` is dragged out, and then turns on `disturber`, if any.
    void InitOutOfVehicle(bool force, engine::Ref<HitEntity> disturber, bool isReplaceOnRagdoll);
    /// Falls out at once.
    void DropRagdoll(engine::Ref<HitEntity> disturber, engine::Vec3 direction, bool canWakeUp, bool isOnWater,
                     float waterHight);

private:
    static void CopyTransformRecurse(const engine::Object& idealModelTransform, engine::Object& newModel);

    void TakeHitBox();
    void OnHitBoxReturned(engine::Object&) {
        DriverVehicleStatus = nullptr;
        driverStatus = nullptr;
    }
    void OnNpcReturned(engine::Object& npc);
    void OnReturned(engine::Object&);

    engine::Ref<Human> TakeNpc() const;
    /// Everyone around, and the police if the player did it.
    void AlarmAround(HitEntity& disturber) const;
    engine::Routine GetOut(bool force, bool isReplaceOnRagdoll);
    void StepOut(bool force);
    void ReleaseNpc(bool isReplaceOnRagdoll);
    void Leave();

    engine::Ref<DrivableVehicle> localDrivableVehicle;
    engine::Ref<engine::Object> initDriver;         // the model
    engine::Ref<engine::Object> driverStatus;       // the hit box's
    engine::Ref<const engine::Object> driverIdeal;  // the seat's skeleton, on which the model sits
    engine::Ref<Human> initedHuman;
    bool driverOnVehicle = false;
    bool isNpcFrozen = false;
};

}  // namespace KavoGame::Vehicle
