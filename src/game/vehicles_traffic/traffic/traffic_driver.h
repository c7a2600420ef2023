#pragma once

#include "game/core/slow_update_proc.h"
#include "game/vehicles_traffic/roads/lanes.h"
#include "game/vehicles_traffic/traffic/computer_driver.h"

namespace engine {
class BoxCollider;
}

namespace KavoGame::Traffic {

/// Drives a civil car from point to point of the road graph. It stops for whatever is in the box trigger on its object,
/// which reaches the farther ahead the faster it goes, and honks when it has to wait, at red lights too. Of two that
/// wait for each other, the one that has the other more to the side of its way drives on.
class TrafficDriver final : public ComputerDriver {
public:
    bool IsControlled = true;
    /// The car's main body, while it drives it.
    engine::Ref<engine::Body> RootBody;
    /// Where on the car it sits.
    engine::Ref<const engine::Object> InitialPoint;
    /// May be empty.
    engine::Ref<engine::SoundSource> EngineAudioSource;

    /// `initialPoint` is where on the car the trigger begins; it sets off from `fromPoint` in lane `line`.
    void Init(engine::Body& rigidBody, const engine::Object& initialPoint, RoadPoint& fromPoint, RoadPoint& toPoint,
              int line);
    void DeInit();
    /// Brakes, and drives no more.
    void DisableControll();

    const Route& CurrentRoute() const { return route; }
    bool IsRoadBlocked() const { return roadBlocked; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerStay(engine::Collider& other) override;

    engine::Routine CalculateStartSpeed();
    /// Whether `vehicle`, in the trigger, is a traffic car that waits for this one too and has this one nearer dead
    /// ahead of its way than this one has it.
    bool DrivesPast(Vehicle::DrivableVehicle& vehicle) const;
    void Honk();
    void CountDownStop();
    void FollowLane();
    /// In m/s: its cruise speed, or the limit of the point that it is nearing.
    float AllowedSpeed() const;
    /// `alignment` is 1 when the car heads straight for its target.
    void Throttle(float alignment);
    void SlowUpdate();
    void SetLane(const Lane& lane) {
        startLine = lane.startLine;
        target = lane.endLine;
    }

    engine::Ref<engine::BoxCollider> trigger;
    // The car's own, from its specifics
    int pullForce = 300'000;
    int engineTorque = 10'000;
    int rotateForce = 10'000;
    float brakeTorque = 50.f;
    int steerMaxAngle = 60;
    GlobalComponent::SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, kSlowUpdatePeriod};
    Route route;
    // The lane segment that it drives along
    engine::Vec3 startLine;
    engine::Vec3 target;

    bool roadBlocked = false;
    engine::Ref<Vehicle::DrivableVehicle> vehicleAhead;  // the last car in the trigger while the road is blocked
    float stayTimeout = 0.f;                             // seconds
    float klaxonTimeout = 0.f;                           // seconds
    float accelerationImitation = 1.f;                   // the engine's build-up, from 0 to 1
    float onBrakeForceMultiplier = OnBrakeForceMultiplier;

    float steer = 0.f;  // from -1 to 1

    // What was last in the way, while the speed to start at is still open
    bool calculateStartSpeed = false;
    engine::Ref<Vehicle::DrivableVehicle> lastVehicle;
    engine::Ref<engine::Object> pseudoObsacleObject;  // a stop box

    /// The layer of the stop boxes, once the first driver has been made.
    static inline int PseudoObstacleLayerNumber = -1;
};

}  // namespace KavoGame::Traffic
