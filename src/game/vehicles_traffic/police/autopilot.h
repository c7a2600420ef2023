#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/navigation/navigation.h"
#include "engine/scene/layers.h"
#include "game/core/slow_update_proc.h"
#include "game/vehicles_traffic/police/collision_trigger.h"
#include "game/vehicles_traffic/traffic/computer_driver.h"

namespace engine {
class BoxCollider;
class NavigationAgent;
}  // namespace engine

namespace KavoGame::Character::CharacterController {
class Human;
}

namespace KavoGame::Vehicle {

/// Drives a police car after the player: by the navigation mesh from afar, and straight at it from close by. Five
/// sensors slow it or push its steering aside, and when it is stuck it backs out. Once the player stands still within
/// reach, the officer gets out.
///
/// Its agent, on a child, only plans. Its police slot with the `TrafficManager` is freed once: when the officer is
/// gone, or with the car if he is still in it.
class Autopilot final : public Traffic::ComputerDriver {
public:
    /// Metres. Unused: the boxes are as long as the speed makes them, down to nothing at a standstill.
    static constexpr float MinSensorSize = 0.f;

    using Sensor = CollisionTrigger::Sensor;

    /// Holds one `CollisionTrigger` of each kind.
    engine::Ref<engine::Object> Triggers;
    /// What keeps the officer's door shut.
    engine::LayerMask DropPassengersBlockingLayer;

    /// The area of the navigation mesh that it keeps to while it can.
    std::string RoadAreaName;

    bool DriverExit = false;
    /// Also when he has been pooled alive.
    bool DriverWasKilled = false;

    /// The car starts at speed.
    void InitChase(engine::Body& rigidBody);
    /// Round and round, from the nearest.
    void InitWaypointTour(std::vector<engine::Ref<engine::Object>> tour, engine::Body& rigidBody);
    void DeInit();
    bool IsWorking() const { return isWorking; }
    bool IsStacked() const { return isStacked; }

    void OnSensorStay(engine::Collider& other, Sensor sensorType);

    /// Parks for good, and lets the officer out.
    void DropPassangers();
    bool HasOfficerOnFoot() const { return instanceDriver && !DriverWasKilled; }
    /// Frees the slot, unless that has been done.
    void DropedCopKillEvent();
    /// Leaves the slot to the officer on foot, for when this goes back to the pool before he does.
    void ChangeDropedCopKillEvent();

private:
    enum class Tactic { Chase, WaypointTour };

    /// Each from -1 to 1.
    struct Command {
        float throttle = 0.f;
        float steer = 0.f;
    };

    void OnCreate() override;
    void OnStep() override;

    void Init(Tactic newTactic, engine::Body& rigidBody);
    void Park();
    void ReturnIfOutOfRange();
    void ParkIfOfficerIsGone();
    bool CanOfficerGetOut();
    void OnOfficerReturned(engine::Object& officer);

    // Driving
    void DetectStack();
    void Chase();
    Command Pursue(const engine::Object& target, float distance);
    void Tour();
    /// The steering, which is at full lock for a way that leads backwards.
    float TurnTowards(engine::Vec3 way) const;
    void SetDestination(engine::Vec3 point);
    float PathSpeedLimit() const;
    Command BackOut(Command wanted);
    void Apply(Command command);

    // Sensors
    void FindSensors();
    void SetUpSensors();
    void ResizeSensors();
    engine::BoxCollider& SensorOf(Sensor kind) const;
    bool& ContactOf(Sensor kind);
    Command ApplySensors(float wantedKmh, float steer);

    engine::Ref<engine::NavigationAgent> navMeshAgent;
    engine::Ref<engine::SoundSource> engineAudioSource;  // may be empty
    engine::navigation::AreaMask waterMask = 0;          // of the area "Water"
    /// By kind.
    std::array<engine::Ref<engine::BoxCollider>, CollisionTrigger::kSensorCount> sensors;
    // What each sensor touched in the last step
    bool frontS = false;
    bool leftS = false;
    bool leftBlockS = false;
    bool rightS = false;
    bool rightBlockS = false;
    GlobalComponent::SlowUpdateProc slowUpdateProc{[this] { ResizeSensors(); }, kSlowUpdatePeriod};
    GlobalComponent::SlowUpdateProc rangeCheck{[this] { ReturnIfOutOfRange(); }, kSlowUpdatePeriod};
    engine::Ref<Character::CharacterController::Human> instanceDriver;
    bool isWorking = false;
    bool hadOfficer = false;

    Tactic tactic = Tactic::Chase;
    /// What the chase aims at.
    engine::Ref<engine::Body> target;
    engine::Ref<engine::Body> rootBody;
    std::vector<engine::Ref<engine::Object>> waypoints;
    std::size_t waypointIndex = 0;
    float lastTimeSetDestination = -engine::kInfinity;
    float exitBlockTime = 0.f;  // seconds until the officer tries his door again

    bool isStacked = false;
    float stackTimer = 0.f;  // seconds: up while it is slow, and down while it backs out
    int stackSteerSign = 0;
};

}  // namespace KavoGame::Vehicle
