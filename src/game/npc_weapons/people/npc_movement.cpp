// Where an NPC goes when it is not fighting, and what it asks of its body.

#include "engine/math/random.h"
#include "engine/navigation/agent.h"
#include "engine/scene/time.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/sector_manager.h"
#include "game/npc_weapons/people/npc.h"
#include "game/npc_weapons/people/talking_object.h"
#include "game/world/map/mini_map.h"

namespace KavoGame::Character::CharacterController {
namespace {

using namespace engine;
using GlobalComponent::SectorManager;

constexpr float kSafeSectors = 2.f;
// The limit itself is excluded, so a place exactly 60 degrees off the line of escape is passed
// over.
constexpr float kAwayFromThreat = 0.5f;   // the cosine of 60 degrees
constexpr float kReplanningPeriod = 1.f;  // seconds

}  // namespace

void NPC::OnCreate() {
    // One value shared by all NPCs, written anew as each is created; sectors of 100 m would make
    // it 200 m.
    safeDistance = kSafeSectors * SectorManager::Instance().SectorSize;
}

void NPC::Flee() {
    // Keeps a fresh flight from starting the aim delay of LingerInAim.
    previousAim = false;
    // A stored plan is not enough: once the agent has no path left, a new place is sought and the
    // sprint starts over.
    const bool setsOff = !newPath || !agent->HasPath();
    if (setsOff) {
        newPath = FindSafePlace(enemyTarget->Self().Position());
        startRunTime = time::Now();
        Say(Enemy::PhraseType::RunOut);
    }
    // Checked before the missing plan, so an NPC outside the active sectors gives up its flight
    // and is not treated as cornered.
    if (!SectorManager::Instance().IsInActiveSector(Self().Position())) return GiveUpFlight();
    if (!newPath) {
        // WantsToFight now answers true whatever the health, so the next frame with an enemy leads
        // to Fight.
        NpcActionType = ActionType::Agressive;  // cornered
        return;
    }
    agent->SetPath(*newPath);
    // With the defaults this is a speed of 3 for the first 2 s and 1 afterwards.
    GoOn(RunSpeed * (time::Now() - startRunTime < SprintDurationTime ? RunOutSpeedCounter : 1.f));
    PreviousState = ActionState::RunOut;
}

void NPC::GiveUpFlight() {
    newPath.reset();
    RemoveTarget(enemyTarget);
    IsAggessive = false;
    // No longer RunOut, so the sensor may drop targets again, and not Enemy, so it does not walk
    // back to where the threat was.
    PreviousState = ActionState::Waypoints;
    agent->ClearPath();
    backToDummyTimer = 0.f;
    moveSpeed = WalkSpeed;
}

std::optional<navigation::Path> NPC::FindSafePlace(Vec3 threat) const {
    const Vec3 here = Self().Position();
    const auto wayTo = [&](Vec3 point) -> std::optional<navigation::Path> {
        // The cheap distance test spares planning a path to a place that is too near anyway.
        if (Distance(point, here) < safeDistance) return std::nullopt;
        navigation::Path path = agent->PlanPath(point);
        return path.IsComplete() ? std::optional{std::move(path)} : std::nullopt;
    };

    const std::vector<Ref<Object>>& places = MiniMap::MiniMap::Instance().NpcSafePoints;
    for (const Ref<Object> place : places) {
        // The dot product of unit vectors is the cosine between them. With the threat due west, a
        // place due east gives 1 and is tried, while one due north gives 0 and is skipped.
        if (Dot(Normalized(place->Position() - here), Normalized(here - threat)) <= kAwayFromThreat) continue;
        if (auto path = wayTo(place->Position())) return path;
    }
    // Here direction no longer matters, but distance and a complete path still do. The same place
    // may be drawn twice, and an empty list is never drawn from.
    for (int i = 0; i < PickRandomPointlimiter && !places.empty(); ++i) {
        if (auto path = wayTo(Random().Pick(places)->Position())) return path;
    }
    return std::nullopt;
}

void NPC::GoAboutItsBusiness() {
    if (PreviousState == ActionState::Enemy) {
        GoToLastKnownPosition();
    } else if (DoPatrol && !Waypoints.empty()) {
        Patrol();
    } else {
        PreviousState = ActionState::None;
    }
}

void NPC::GoToLastKnownPosition() {
    // PreviousState stays Enemy on the way, which leads back here next frame. GoOn sets only the
    // wish to walk; the destination is the one the agent already has.
    if (DistanceSquared(Self().Position(), enemyTargetPosition) > Square(TargetCornersError)) return GoOn(RunSpeed);
    PreviousState = ActionState::None;
    if (currentWaypoint) HeadSeldomFor(currentWaypoint->Position());
}

void NPC::Patrol() {
    if (DistanceSquared(Self().Position(), CurrentWaypoint()->Position()) > Square(ChangeWaypointRange)) {
        GoOn(WalkSpeed);
    } else {
        // Wraps round: with three points, index 2 is followed by 0.
        currentWaypointIndex = (currentWaypointIndex + 1) % Waypoints.size();
        currentWaypoint = Waypoints[currentWaypointIndex];
        // Set directly, because HeadSeldomFor could hold the new destination back for up to a
        // second.
        agent->SetDestination(currentWaypoint->Position());
    }
    PreviousState = ActionState::Waypoints;
}

void NPC::AddWaypoint(Object& waypoint) {
    Waypoints.emplace_back(waypoint);
    GlobalComponent::PoolManager::Instance()->AddBeforeReturnEvent(
        *this, {*this, [this, added = Ref{waypoint}](Object&) { std::erase(Waypoints, added); }});
}

Ref<Object> NPC::CurrentWaypoint() {
    if (!currentWaypoint && !Waypoints.empty()) {
        currentWaypoint = std::ranges::min(
            Waypoints, {}, [&](Ref<Object> point) { return DistanceSquared(point->Position(), Self().Position()); });
    }
    if (currentWaypoint) HeadSeldomFor(currentWaypoint->Position());
    return currentWaypoint;
}

void NPC::HeadSeldomFor(Vec3 point) {
    // A destination set at 5.0 s makes a call at 5.6 s do nothing, and one at 6.0 s counts again.
    // All callers share this one clock.
    if (time::Now() - lastTimeSetDestination < kReplanningPeriod) return;
    lastTimeSetDestination = time::Now();
    agent->SetDestination(point);
}

void NPC::GoOn(float speed) {
    moveToDestination = true;
    moveSpeed = speed;
}

void NPC::MoveBody(const AttackState& attack) {
    Vec3 heading = kZero;
    float targetSpeed = 0.f;
    Vec3 lookPoint = Self().Position() + Self().Forward() + kUp * TargetHeightOffset;
    if (agent->HasPath()) {
        if (moveToDestination) {
            heading = SmoothedHeading();
            targetSpeed = moveSpeed;
            lookPoint = Self().Position() + heading + kUp * TargetHeightOffset;
        } else {
            // There is a path but no wish to follow it, as when it stands to attack, so the body
            // faces the enemy's last known position.
            agent->Stop();
            lookPoint = enemyTargetPosition + kUp * TargetHeightOffset;
        }
    }
    // While it side-steps it stands, with its eyes on the enemy.
    const bool sideSteps = strafeTimer > 0.f;
    if (sideSteps) {
        heading = kZero;
        targetSpeed = 0.f;
        lookPoint = enemyTargetPosition + kUp * TargetHeightOffset;
        PreviousState = ActionState::Enemy;
        strafeTimer -= time::Delta();
    }
    // Closes a share of the gap each frame: at 0.02 s and a factor of 2 that is 4 percent, so from
    // 0 towards 1 the first step gives 0.04.
    smoothedSpeed = Lerp(smoothedSpeed, targetSpeed, time::Delta() * lerpMult);

    input.camMove = heading * moveSpeed;
    // The first component is the side-step and the second the eased forward speed, which fades out
    // during a side-step instead of dropping to 0.
    input.inputMove = {sideSteps ? 1.f : 0.f, smoothedSpeed, 0.f};
    input.lookPos = lookPoint;
    input.crouch = input.jump = input.reset = input.sprint = false;
    input.smoothAimRotation = input.aimTurn = true;
    input.die = Human->Dead;
    input.AttackState = attack;
    Human->Move(input);
}

Vec3 NPC::SmoothedHeading() {
    const Vec3 direction = Normalized(agent->SteeringPoint() - Self().Position());
    velocityFilter.AddSample({direction.x, direction.z});
    // Blending unit directions shortens them: (1, 0) and (0, 1) average to (0.5, 0.5), about 0.71
    // long. Normalizing again keeps turns from slowing the walk.
    const Vec2 smoothed = Normalized(velocityFilter.GetValue());
    return {smoothed.x, 0.f, smoothed.y};
}

}  // namespace KavoGame::Character::CharacterController
