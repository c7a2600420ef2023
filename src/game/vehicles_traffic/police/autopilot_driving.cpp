#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/vehicles_traffic/police/autopilot.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"

namespace KavoGame::Vehicle {
namespace {

using namespace engine;

// Whatever the model of the car
constexpr float SteerMaxAngle = 60.f;
constexpr float RotateForce = 10'000.f;
constexpr float PullForce = 300'000.f;
constexpr float EngineTorque = 10'000.f;
// Metres
constexpr float CheckDistance = 10.f;      // within which a waypoint is reached
constexpr float CheckChaseDistance = 2.f;  // and the aim of a chase
constexpr float NavigatorToUseDistance = 30.f;
constexpr float TargetForwardShift = 5.f;
constexpr float MaxDistanceToDrop = 20.f;
// Seconds
constexpr float StackTimeToAction = 3.f;
constexpr float OneWayTime = 1.f;
constexpr float ExitBlockedCheckFreq = 2.f;
constexpr float kDestinationPeriod = 1.f;
// In km/h
constexpr float StackVelocity = 3.f;
constexpr float MaxTargetVelocityToDrop = 5.f;

constexpr float kMaxSpeedToDrop = 5.f;  // m/s
constexpr float kTurningShare = 0.1f;   // of the cruise speed, while the target is behind

Body& TargetOfChase() {
    Character::PlayerInteractionsManager& hub = *Character::PlayerInteractionsManager::Instance();
    return hub.IsDrivingAVehicle() ? hub.LastDrivableVehicle->MainRigidbody() : *hub.Player()->MainRigidbody();
}

}  // namespace

/// The slow seconds add up, however fast it drives in between.
void Autopilot::DetectStack() {
    if (isStacked || Car().MainRigidbody().Speed() * kKmhPerMetreASecond >= StackVelocity) return;
    stackTimer += time::Delta();
    isStacked = stackTimer > StackTimeToAction;
}

void Autopilot::Chase() {
    target = &TargetOfChase();
    const float distance = Length(Flat(target->Self().Position() - CarObject().Position()));
    if (distance < MaxDistanceToDrop && target->Speed() * kKmhPerMetreASecond < MaxTargetVelocityToDrop) {
        if (speed < kMaxSpeedToDrop && exitBlockTime <= 0.f) {
            exitBlockTime = ExitBlockedCheckFreq;
            // No push after parking: its motor torque would stay on the wheels and drive the empty car off.
            if (CanOfficerGetOut()) return DropPassangers();
        }
        Apply(ApplySensors(0.f, SteerTowards(target->Self().Forward())));
    } else {
        Apply(BackOut(Pursue(target->Self(), distance)));
    }
    if (exitBlockTime > 0.f) exitBlockTime -= time::Delta();
}

Autopilot::Command Autopilot::Pursue(const Object& target, float distance) {
    const Vec3 aim = target.Position() + target.Forward() * TargetForwardShift;
    const Vec3 position = CarObject().Position();
    const bool isFar = distance > NavigatorToUseDistance;
    if (isFar) SetDestination(aim);
    const Vec3 way = isFar ? navMeshAgent->DesiredVelocity() : aim - position;

    const bool isBehind = Dot(CarObject().Forward(), way) < 0.f;
    const bool hasArrived = Distance(Flat(position), aim) < CheckChaseDistance;
    const float share = hasArrived ? 0.f : (isBehind ? kTurningShare : 1.f);
    // At its full speed the car misses the corners of its path, and the chase never reaches the player.
    return ApplySensors(std::min(cruiseVel * share, isFar ? PathSpeedLimit() : cruiseVel), TurnTowards(way));
}

void Autopilot::Tour() {
    if (Distance(CarObject().Position(), waypoints[waypointIndex]->Position()) < CheckDistance) {
        waypointIndex = (waypointIndex + 1) % waypoints.size();
        SetDestination(waypoints[waypointIndex]->Position());
    }

    // At its full cruise speed a touring car would swing wide of its next waypoint, and circle without reaching it.
    Apply(BackOut(ApplySensors(std::min(cruiseVel, PathSpeedLimit()), TurnTowards(navMeshAgent->DesiredVelocity()))));
}

/// In km/h: what the corners ahead allow.
float Autopilot::PathSpeedLimit() const {
    return navMeshAgent->HasPath() ? Length(navMeshAgent->DesiredVelocity()) * kKmhPerMetreASecond : kInfinity;
}

float Autopilot::TurnTowards(Vec3 way) const {
    return Dot(CarObject().Forward(), way) < 0.f ? Sign(SteerTowards(way)) : SteerTowards(way);
}

void Autopilot::SetDestination(Vec3 point) {
    if (time::Now() < lastTimeSetDestination + kDestinationPeriod) return;
    lastTimeSetDestination = time::Now();
    navMeshAgent->SetDestination(point);
}

/// It reverses for two seconds, steering away from where it wants to go, and then drives forward for one. The next
/// back-out steers the other way.
Autopilot::Command Autopilot::BackOut(Command wanted) {
    if (!isStacked) return wanted;
    if (stackTimer > 0.f) {
        stackTimer -= time::Delta();
    } else {
        isStacked = false;
    }
    if (stackSteerSign == 0) stackSteerSign = -static_cast<int>(Sign(wanted.steer));
    const float steerSign = static_cast<float>(stackSteerSign);
    // Else a car whose turn is blocked by a tree at its side backs into the same turn again and again, for good.
    if (!isStacked) stackSteerSign = -stackSteerSign;
    const float phase = stackTimer - std::trunc(stackTimer / 2.f);
    return phase <= OneWayTime ? Command{1.f, -steerSign} : Command{-1.f, steerSign};
}

void Autopilot::Apply(Command command) {
    const float boost = IsBraking(command.throttle) ? OnBrakeForceMultiplier : 1.f;
    Pull(command.throttle * PullForce * boost, command.throttle * EngineTorque);
    Steer(command.steer, RotateForce, SteerMaxAngle);
}

}  // namespace KavoGame::Vehicle
