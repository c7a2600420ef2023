/*
 * Walks objects along the navigation mesh. Each frame the agent first brings its corridor to the
 * object's position, then mends the path, checks for arrival, and moves the object if it may. The
 * corridor holds the path and the goal, while the agent holds speed and settings. `IsOnMesh` has
 * to succeed before calls that search the mesh, because the corridor has no surface while off it.
 */
#include "engine/navigation/agent.h"

#include "engine/base/per_run.h"
#include "engine/navigation/internal/corridor.h"
#include "engine/navigation/obstacle.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/time.h"

namespace engine {

namespace {

constexpr float kArrivalDistance = 0.1f;
/// The share of an overlap that is undone in a second.
constexpr float kJostlingRate = 8.f;
/// Below this speed an agent keeps its heading, in m/s.
constexpr float kSlowestTurningSpeed = 0.1f;
constexpr float kSharpCorner = 60.f;  // degrees

PerRun<Registry<NavigationAgent>> agents;

/// The move that takes a walker at `here` out of a circle. It leans to one side, so that two who meet head on pass.
Vec3 WayOut(Vec3 here, Vec3 center, float clearance) {
    const Vec3 away = Flat(here - center);
    // The height test keeps walkers on different storeys from pushing each other.
    if (LengthSquared(away) >= Square(clearance) || std::abs(here.y - center.y) > detail::kWalkerHeight) return kZero;
    const Vec3 direction = Normalized(away);
    // At a distance of 0.6 with a clearance of 0.8, the push is 0.2 outwards and 0.06 sideways.
    // Two walkers see opposite directions, so they lean to opposite sides. On the very same spot
    // there is no direction and no push.
    return (direction + 0.3f * Cross(kUp, direction)) * (clearance - Length(away));
}

}  // namespace

NavigationAgent::NavigationAgent() : corridor(std::make_unique<detail::Corridor>()) {}

NavigationAgent::~NavigationAgent() = default;

void NavigationAgent::OnEnable() {
    agents->Add(*this);
    stopped = false;
}

void NavigationAgent::OnDisable() {
    agents->Remove(*this);
    ClearPath();
    onMesh = false;
    velocity = kZero;
}

bool NavigationAgent::IsOnMesh() {
    // The settings are public fields that can change at any time, so they are handed over on each
    // call.
    corridor->preferredAreas = preferredAreas;
    corridor->lookAhead = lookAhead;
    return onMesh = IsRunning() && corridor->Follow(Self().Position(), areas);
}

bool NavigationAgent::SetDestination(Vec3 point) {
    // The order matters: `SetGoal` uses the surface that `IsOnMesh` has just made sure of.
    if (!IsOnMesh() || !corridor->SetGoal(point)) return false;
    destination = corridor->Goal();
    corridor->Update();
    return true;
}

Vec3 NavigationAgent::Destination() const {
    return destination.value_or(Self().Position());
}

navigation::Path NavigationAgent::PlanPath(Vec3 point) const {
    return navigation::FindPath(Self().Position(), point, areas);
}

bool NavigationAgent::SetPath(const navigation::Path& path) {
    // Only the last corner is used; the corridor plans its own way there.
    return !path.corners.empty() && SetDestination(path.corners.back());
}

bool NavigationAgent::HasPath() const {
    return onMesh && corridor->Goal();
}

void NavigationAgent::ClearPath() {
    corridor->ClearGoal();
}

Vec3 NavigationAgent::SteeringPoint() const {
    return HasPath() ? corridor->NextCorner() : Self().Position();
}

Vec3 NavigationAgent::DesiredVelocity() const {
    if (!HasPath()) return kZero;
    const Vec3 ahead = Flat(corridor->NextCorner() - corridor->Position());
    // `SpeedForCorners` relies on this branch: when the next corner is not the end, there is at
    // least one corner.
    if (!corridor->NextCornerIsEnd()) return Normalized(ahead) * SpeedForCorners();

    // v² = 2as, with half of its braking power in hand.
    const float brakingRoom = std::max(Length(ahead) - stoppingDistance, 0.f);
    // With an acceleration of 16 and 0.25 m of room, it may still do 2 m/s.
    return Normalized(ahead) * std::min(speed, std::sqrt(acceleration * brakingRoom));
}

float NavigationAgent::SpeedForCorners() const {
    if (!corneringSpeed) return speed;
    const std::span<const Vec3> corners = corridor->Corners();
    const Vec3 heading = Flat(corners.front() - corridor->Position());
    float allowed = speed;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        // Measured against the present heading, not the previous leg, so two bends of 30 degrees
        // the same way count as 60 at the second. `Lerp` clamps anything sharper.
        const float sharpness = AngleBetween(heading, Flat(corners[i + 1] - corners[i])) / kSharpCorner;
        const float brakingRoom = std::max(Distance(corridor->Position(), corners[i]) - lookAhead, 0.f);
        // The speed from which half the braking power still brings it down to the corner's speed
        // in the room left.
        allowed =
            std::min(allowed, std::sqrt(Square(Lerp(speed, *corneringSpeed, sharpness)) + acceleration * brakingRoom));
    }
    return allowed;
}

navigation::AreaMask NavigationAgent::AreasAhead(float distance) {
    if (!IsOnMesh() || !HasPath()) return 0;
    // The mesh or the position may have changed since the last frame, so the path is mended before
    // it is read.
    corridor->Update();
    return corridor->AreasAhead(distance);
}

void NavigationAgent::OnFrame() {
    if (!IsOnMesh()) return;
    corridor->Update();
    // Measured to the end of the path rather than the goal, so a goal that is cut off also counts
    // as reached.
    if (HasPath() && corridor->NextCornerIsEnd() &&
        Distance(Flat(corridor->End()), Flat(corridor->Position())) <= kArrivalDistance) {
        // Without a path the desired velocity is zero, so the `Walk` below brakes.
        ClearPath();
    }
    if (movesObject && time::Delta() > 0.f) Walk(time::Delta());
}

void NavigationAgent::Walk(float seconds) {
    velocity = MoveTowards(velocity, stopped ? kZero : DesiredVelocity(), acceleration * seconds);
    // The push goes into the offset and not into `velocity`, which stays the agent's own walking.
    // A frame of 0.02 s undoes 16% of an overlap; from 0.125 s on, the clamp stops it at the
    // whole.
    const Vec3 feet = corridor->Walk(velocity * seconds + Jostling() * Clamp01(kJostlingRate * seconds));
    if (feet != Self().Position()) Self().SetPosition(feet);
    if (Length(velocity) > kSlowestTurningSpeed) {
        Self().SetRotation(RotateTowards(Self().Rotation(), LookRotation(velocity), turnSpeed * seconds));
    }
}

Vec3 NavigationAgent::Jostling() const {
    const Vec3 here = Self().Position();
    Vec3 push = kZero;
    for (const NavigationAgent* other : agents->Items()) {
        // Agents that only plan are left out.
        if (other != this && other->movesObject) push += WayOut(here, other->Self().Position(), radius + other->radius);
    }
    for (const NavigationObstacle* obstacle : NavigationObstacle::Running()) {
        // Obstacles that carve are already cut out of the mesh, so the path leads round them.
        if (obstacle->carves) continue;
        // The obstacle counts as a circle, half its longer level side in radius.
        const float girth = 0.5f * std::max(obstacle->size.x, obstacle->size.z);
        push += WayOut(here, obstacle->Self().PointToWorld(obstacle->center), radius + girth);
    }
    return push;
}

}  // namespace engine
