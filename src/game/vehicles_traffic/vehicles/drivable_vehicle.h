#pragma once

#include <span>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/physics/body.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"
#include "game/core/pool/initable.h"
#include "game/core/slow_update_proc.h"
#include "game/core/vehicle_type.h"

namespace engine {
class BoxCollider;
class NavigationObstacle;
class Renderer;
class Wheel;
struct Material;
}  // namespace engine

namespace KavoGame::Character::CharacterController {
class HitEntity;
}

namespace KavoGame::Vehicle {

class DummyDriverVehicle;
class VehicleController;
class VehicleSound;
class VehicleSpecific;
class VehicleStatus;

using Character::CharacterController::HitEntity;

enum class VehicleDoor { LeftDoor, RightDoor };

/// Places on and beside a vehicle.
struct VehiclePointsContainer {
    /// What each of `EnterFromPositions` is for.
    enum Entry : std::size_t {
        Door,       ///< on a motorcycle, its right side
        OtherSide,  ///< of a motorcycle
        DraggedDriver,
        Hijacker,
        Corpse,
    };

    engine::Ref<engine::Object> CenterOfMass;
    engine::Ref<engine::Object> DriverPosition;
    engine::Ref<engine::Object> TrafficDriverPosition;
    std::vector<engine::Ref<engine::Object>> EnterFromPositions;
    engine::Ref<engine::Object> JumpOutPosition;

    engine::Object& At(Entry entry) const { return *EnterFromPositions.at(entry); }
};

/// The root of whatever can be driven in the city. It comes from the pool, and owns its balance, its colour, the harm
/// and noise of its collisions and the seat of a driver who is not the player. Its health is its `VehicleStatus`; while
/// the player drives, a pooled `VehicleController` does the driving. docs/vehicles.md shows how they fit together.
class DrivableVehicle : public engine::Component, public GlobalComponent::IInitable {
public:
    static constexpr float MaxSpeedToEnter = 20.f;     ///< m/s
    static constexpr float BrakeTorqueOnStart = 10.f;  ///< N m

    /// The layers that its collisions tell apart, looked up by name by the first vehicle made.
    static inline int chatacterLayerNumber = -1;
    static inline int smallDynamicLayerNumber = -1;
    static inline int terrainLayerNumber = -1;
    static inline int staticObjectLayerNumber = -1;
    static inline int complexStaticObjectLayerNumber = -1;
    static inline int bigDynamicLayerNumber = -1;
    static inline int defaultLayerNumber = -1;
    static inline int WaterLayerNumber = -1;

    /// After the player has left it, it stands on the first of these instead of on the second.
    engine::Ref<engine::Object> VehicleSubstrateColider;
    engine::Ref<engine::Object> Wheels;
    engine::Template VehicleControllerPrefab;
    /// Has a `VehicleSpecific` on its root.
    engine::Template VehicleSpecificPrefab;
    engine::Ref<VehicleSound> SoundsPrefab;
    /// Hidden while a copy of the model record stands in for it.
    engine::Ref<engine::Object> SimpleModel;
    /// With `Tuning`, the renderers get one of the materials, which is chosen once.
    bool Tuning = false;
    std::vector<engine::Ref<engine::Renderer>> BodyRenderers;
    std::vector<engine::Asset<engine::Material>> BodyMaterials;

    float MaxSpeed = 100.f;  ///< km/h
    /// The damage for each m/s of an impact, and the least m/s that do any.
    float DamagePerSpeed = 10.f;
    float SpeedForImpact = 7.f;

    VehiclePointsContainer VehiclePoints;
    /// The metres that must be free to get out on each side, and how high the player is put when neither is.
    float ExitRightMinDistance = 0.f;
    float ExitLeftMinDistance = 0.f;
    float ExitUpMinDistance = 3.f;
    /// While the player sits down, it is also drawn to `DriverPosition`.
    bool MoveCharacterToSitPosition = false;

    bool OnGround = false;
    bool AnimateGetInOut = true;
    /// More than half of it is under water.
    bool IsOnWater = false;
    /// These two are set only while the player drives.
    engine::Ref<HitEntity> CurrentDriver;
    engine::Ref<VehicleController> controller;
    engine::Ref<DummyDriverVehicle> DummyDriver;

    // What it is

    virtual VehicleType GetVehicleType() const { return VehicleType::Car; }
    /// The model record, as it is authored. Throws without one.
    const VehicleSpecific& Specific() const;
    engine::Body& MainRigidbody() const { return *mainRigidbody; }
    engine::Ref<VehicleStatus> GetVehicleStatus() const { return vehStatus; }
    std::span<const engine::Ref<engine::Wheel>> WheelColliders() const { return wheels; }
    bool IsAnyWheelGrounded() const;
    /// In km/h along its forward axis: negative when it rolls backwards.
    float Speed() const;

    // The pool

    /// Throws without a controller template.
    void Init() override;
    void DeInit() override;

    // Getting in and out

    bool IsDriverVulnerable() const;
    virtual bool HasEnterAnimation() const { return true; }
    virtual bool HasExitAnimation() const { return true; }
    virtual bool IsControlsPlayerAnimations() const { return false; }
    virtual engine::Ref<engine::Object> GetDriverSkeletonRoot() const;
    virtual bool IsAbleToEnter() const;
    /// Despite the name, true on its right-hand side.
    bool PointOnTheLeft(engine::Vec3 point) const;
    /// Whether the usual way out is barred. If so, `offset` leads from the vehicle to where there is room; if not, it
    /// is how far to move the driver.
    virtual bool IsDoorBlockedOffset(engine::LayerMask blockedLayerMask, const engine::Object& driver,
                                     engine::Vec3& offset) const;
    virtual void OpenVehicleDoor(VehicleDoor /*door*/, bool /*isGettingIn*/) {}
    /// Hands it to the player's controls. Does nothing if it has been already.
    virtual void Drive(HitEntity& driver);
    /// The controller stays until the door has shut.
    virtual void GetOut();
    virtual void SetDummyDriver(DummyDriverVehicle& driver);
    /// Returns its `TrafficDriver` to the pool, if it has one. It then no longer counts as traffic.
    void DismissTrafficDriver() const;
    virtual void OnDriverVehicleStatusDamageEvent(float /*damage*/, engine::Ref<HitEntity> /*owner*/) {}

    /// Makes paths lead round it. False if they did already.
    bool AddObstacle();
    void RemoveObstacle();

    // Driving

    /// Cuts the motor and puts the brakes on.
    virtual void StopVehicle();
    /// Readies it for being thrown by a kick or a pull of `disturber`.
    virtual void Unsettle(HitEntity& /*disturber*/) {}
    /// Works against the body's roll, for one step.
    virtual void ApplyStabilization(float /*force*/) {}
    /// Leans into a steer of that many degrees.
    virtual void SteerStabilization(float /*steer*/) {}
    virtual void ConstraintsSetup(bool /*isIn*/) {}
    /// Also gives it the inertia of a solid box the size of its hull.
    void ApplyCenterOfMass(engine::Ref<engine::Object> point);
    void ChangeSubstrate(bool on);
    void OnContactEnter(const engine::Contact& contact) override;

    // Paint

    void ChangeBodyColor(std::span<const engine::Ref<engine::Renderer>> renderers);
    engine::Asset<engine::Material> GetBodyMaterial();

protected:
    void OnCreate() override;

    /// All of `Init` but the check.
    void MakeReady();
    virtual void CheckLocationOnGround() { OnGround = true; }
    /// Whether something of `mask` is within `distance` of its middle.
    bool IsSideBlocked(engine::Vec3 direction, float distance, engine::LayerMask mask) const;
    void ShowSimpleModel(bool shown) const;

private:
    static constexpr float kNoWater = -1000.f;

    void OnEnable() override { StopVehicle(); }
    void OnStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void OnControllerReturned(engine::Object&) { ShowSimpleModel(true); }
    void OnDummyDriverReturned(engine::Object& driver);
    void OnExitFinished();
    void FinishPendingExit();

    void Effects(const engine::Contact& contact);
    void Crash(const engine::Contact& contact, bool withAVehicle);
    void CheckWaterHight();
    engine::Routine CheckingIsOnWater();

    engine::Ref<engine::Body> mainRigidbody;
    engine::Ref<VehicleStatus> vehStatus;
    engine::Ref<engine::BoxCollider> boxSource;
    std::vector<engine::Ref<engine::Wheel>> wheels;
    engine::Ref<VehicleController> oldController;  // still shutting the door
    engine::Ref<engine::NavigationObstacle> obstacle;
    int bodyMaterialIndex = -1;
    engine::RunningRoutine waterCheck;
    float waterDepth = kNoWater;  // the height of the surface
    float hitTimer = 1.f;         // light things make a noise once it is below 0
    GlobalComponent::SlowUpdateProc verySlowUpdateProc{[] {}, 10.f};
};

}  // namespace KavoGame::Vehicle
