/*
 * Takes what game code asks of a body, checks it and stores it in the BodyState for the
 * simulation's step to use. Settings that bear on the mass mark it stale, and it is worked out
 * again at the next read or step. Pushes add up until ApplyPushes spends them, and a destination
 * set during a step becomes a borrowed velocity in StartTravel.
 */
#include "engine/physics/body.h"

#include "engine/physics/internal/checks.h"
#include "engine/physics/internal/simulation.h"
#include "engine/scene/time.h"

namespace engine {

using detail::Accepts;
using detail::BodyState;
using detail::IsPositive;
using detail::IsZeroOrMore;
using detail::Simulation;
using detail::ToBullet;

namespace {

/// The body with its mass brought up to date.
BodyState& Weighed(BodyState& body) {
    // UpdateMass sums over the proxies as they stand, so the simulation is synchronized first.
    Simulation::Get().Synchronize();
    body.UpdateMass();
    return body;
}

// The identity type keeps `value` out of the deduction of T, so that a plain Vec3 or std::nullopt
// converts to an optional setting.
template <class T>
void ChangeMassSetting(BodyState& body, T& setting, const std::type_identity_t<T>& value) {
    if (std::exchange(setting, value) != value) body.NoteNewShape();
}

void Queue(BodyState& body, detail::PendingPush& pending, Vec3 amount, Push kind) {
    if (!Accepts(body.owner, "a force", IsFinite(amount))) return;
    // A zero push must not wake a sleeping body. At a time scale of 0, pushes would otherwise pile
    // up and act together in the next step.
    if (amount == kZero || !body.owner.IsRunning() || body.isKinematic || time::Scale() == 0.f) return;
    pending.Add(amount, kind);
    body.Wake();
}

/// The pose that the body is to reach in this step, which is its own until it is told another.
Pose& Destination(BodyState& body) {
    // A pose that game code has just written is absorbed first, so that the destination starts
    // from it. MoveTo then replaces the position alone and TurnTo the rotation alone, so one step
    // can take both.
    body.AbsorbWrite();
    body.Wake();
    if (!body.destination) body.destination = body.pose;
    return *body.destination;
}

}  // namespace

Body::Body(float kilograms) : state(std::make_unique<BodyState>(*this, kilograms)) {}

Body::~Body() = default;

float Body::Mass() const {
    return state->mass;
}

Body& Body::SetMass(float kilograms) {
    if (Accepts(*this, "a mass", IsPositive(kilograms))) ChangeMassSetting(*state, state->mass, kilograms);
    return *this;
}

// ApplyPushes keeps 1 - drag * seconds of the velocity, and never less than none: in a step of
// 0.02 s, a drag of 2 keeps 96%.
Body& Body::SetDrag(float value) {
    if (Accepts(*this, "a drag", IsZeroOrMore(value))) state->drag = value;
    return *this;
}

Body& Body::SetAngularDrag(float value) {
    if (Accepts(*this, "a drag", IsZeroOrMore(value))) state->angularDrag = value;
    return *this;
}

Body& Body::SetMaxAngularSpeed(float value) {
    if (Accepts(*this, "an angular speed", IsZeroOrMore(value))) state->maxAngularSpeed = value;
    return *this;
}

Body& Body::SetGravity(bool value) {
    // BeginStep passes over a sleeping body, so a change of gravity has to wake it.
    if (std::exchange(state->hasGravity, value) != value) state->Wake();
    return *this;
}

bool Body::IsKinematic() const {
    return state->isKinematic;
}

Body& Body::SetKinematic(bool value) {
    if (std::exchange(state->isKinematic, value) == value) return *this;
    // Velocity, pushes and destination belong to the old mode and are dropped. The stale mass
    // makes UpdateMass set the new flags and the mass, which is 0 for a kinematic body.
    state->Halt();
    state->NoteNewShape();
    state->TakeObjectPose();
    NoteChangeBelow();
    return *this;
}

Body& Body::SetLocks(RotationLocks value) {
    // Locks count as a mass setting because UpdateMass zeroes the inertia about each locked axis.
    ChangeMassSetting(*state, state->locks, value);
    return *this;
}

Body& Body::SetInterpolated(bool value) {
    state->isInterpolated = value;
    return *this;
}

Vec3 Body::CenterOfMass() const {
    return Weighed(*state).centerOfMass;
}

Body& Body::SetCenterOfMass(Vec3 value) {
    if (Accepts(*this, "a centre of mass", IsFinite(value))) ChangeMassSetting(*state, state->setCenterOfMass, value);
    return *this;
}

// Measured from the object's pose, which may lie between the last two simulated ones while the
// body is interpolated.
Vec3 Body::WorldCenterOfMass() const {
    return Self().Position() + Self().DirectionToWorld(CenterOfMass());
}

Vec3 Body::Inertia() const {
    return Weighed(*state).inertia;
}

Body& Body::SetInertia(Vec3 value) {
    const bool isValid = IsPositive(value.x) && IsPositive(value.y) && IsPositive(value.z);
    if (Accepts(*this, "an inertia", isValid)) ChangeMassSetting(*state, state->setInertia, value);
    return *this;
}

void Body::ResetInertia() {
    ChangeMassSetting(*state, state->setInertia, std::nullopt);
}

Vec3 Body::Velocity() const {
    return state->Velocity();
}

void Body::SetVelocity(Vec3 value) {
    if (!Accepts(*this, "a velocity", IsFinite(value)) || state->isKinematic) return;
    state->rigid.setLinearVelocity(ToBullet(value));
    if (value != kZero) state->Wake();
}

Vec3 Body::AngularVelocity() const {
    return state->AngularVelocity();
}

void Body::SetAngularVelocity(Vec3 value) {
    if (!Accepts(*this, "a velocity", IsFinite(value)) || state->isKinematic) return;
    state->rigid.setAngularVelocity(ToBullet(value));
    if (value != kZero) state->Wake();
}

void Body::AddForce(Vec3 force, Push kind) {
    Queue(*state, state->push, force, kind);
}

void Body::AddForceAt(Vec3 force, Vec3 worldPoint, Push kind) {
    // Both are checked together, or a bad point would let the force through and refuse the torque
    // alone.
    if (!Accepts(*this, "a force", IsFinite(force) && IsFinite(worldPoint))) return;
    // As an impulse, the twist goes through the inertia instead of being read as rad/s. For 2 kg,
    // a change of 3 m/s becomes 6 N s, which the division by the mass turns back into 3 m/s.
    if (kind == Push::VelocityChange) return AddForceAt(force * state->mass, worldPoint, Push::Impulse);
    AddForce(force, kind);
    AddTorque(Cross(worldPoint - WorldCenterOfMass(), force), kind);
}

void Body::AddTorque(Vec3 torque, Push kind) {
    Queue(*state, state->twist, torque, kind);
}

void Body::AddLocalForce(Vec3 force, Push kind) {
    AddForce(Self().DirectionToWorld(force), kind);
}

void Body::AddLocalTorque(Vec3 torque, Push kind) {
    AddTorque(Self().DirectionToWorld(torque), kind);
}

void Body::AddExplosionForce(float force, Vec3 center, float radius) {
    if (!Accepts(*this, "an explosion", IsFinite(center + force) && radius > 0.f)) return;
    // This also synchronizes the simulation, so it comes before the proxies' bounds are read. It
    // is the point pushed if no solid collider is nearer.
    const Vec3 centerOfMass = WorldCenterOfMass();
    Vec3 nearest = centerOfMass;
    for (const detail::Proxy* proxy : state->proxies) {
        if (proxy->isTrigger || !proxy->IsPlaced()) continue;
        const Vec3 point = proxy->bounds.ClosestPoint(center);
        if (DistanceSquared(point, center) < DistanceSquared(nearest, center)) nearest = point;
    }
    // With the blast inside the bounds there is no direction to the nearest point, so the centre
    // of mass gives it, or up if that coincides too. A force of 100 with a radius of 4 pushes with
    // 75 at a distance of 1.
    const Vec3 away = Normalized((Near(nearest, center) ? centerOfMass : nearest) - center);
    AddForceAt((away == kZero ? kUp : away) * (force * Clamp01(1.f - Distance(nearest, center) / radius)), nearest);
}

void Body::MoveTo(Vec3 position) {
    if (!time::InStep() || !IsRunning()) {
        Self().SetPosition(position);
    } else if (Accepts(*this, "a position", IsFinite(position))) {
        Destination(*state).position = position;
    }
}

void Body::TurnTo(Quat rotation) {
    if (!time::InStep() || !IsRunning()) {
        Self().SetRotation(rotation);
    } else if (Accepts(*this, "a rotation", IsFinite(rotation))) {
        Destination(*state).rotation = Normalized(rotation);
    }
}

bool Body::IsAsleep() const {
    return !state->isAwake;
}

void Body::Sleep() {
    // The mass is settled now, since BeginStep leaves a sleeping body before it would update it.
    Weighed(*state).Sleep();
}

void Body::NoteChangeBelow() {
    Self().VisitTree(Search::ActiveOnly,
                     [](Object& object) { object.ForEach<Collider>([](Collider& c) { c.NoteChange(); }); });
}

void Body::OnEnable() {
    // The constructor stores its mass unchecked, and ApplyPushes divides by it.
    if (!Accepts(*this, "a mass", IsPositive(state->mass))) state->mass = 1.f;
    state->TakeObjectPose();
    state->NoteNewShape();
    Simulation::Get().Add(*state);
    NoteChangeBelow();
}

// JoinBody(nullptr) has to take the proxy off the list, or the loop would not end. The colliders
// are then flagged, as another body above may claim them.
void Body::OnDisable() {
    state->Halt();
    while (!state->proxies.empty()) state->proxies.back()->JoinBody(nullptr);
    Simulation::Get().Remove(*state);
    NoteChangeBelow();
}

void Body::OnMoved() {
    if (IsRunning()) Simulation::Get().NoteWrite(*state);
}

void Body::OnReparented() {
    Simulation::Get().NoteNewOrder();
}

}  // namespace engine
