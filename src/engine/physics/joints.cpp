/*
 * Checks what callers set on a joint and stores it in the joint's state, which the simulation's
 * list holds only between OnEnable and OnDisable. A refused value leaves the earlier one in place,
 * and the chaining setters return the joint either way.
 */
#include "engine/physics/joints.h"

#include "engine/physics/internal/checks.h"
#include "engine/physics/internal/simulation.h"

namespace engine {

using detail::Accepts;
using detail::IsZeroOrMore;
using detail::Simulation;

Joint::Joint() : state(std::make_unique<detail::JointState>(*this)) {}

Joint::~Joint() = default;

Joint& Joint::Connect(Body& other, Vec3 anchor, Vec3 axis) {
    if (!Accepts(*this, "a joint", IsFinite(anchor + axis) && !Near(axis, kZero))) return *this;
    state->connected = other;
    // The frame's right becomes the joint's axis; a zero axis would give no rotation to find,
    // hence the check.
    state->frameInOwn = {anchor, RotationBetween(kRight, axis)};
    // Seen from the other body, so both frames coincide in the world at this moment.
    state->frameInOther = (Self().WorldPose() * state->frameInOwn).RelativeTo(other.Self().WorldPose());
    return *this;
}

Joint& Joint::SetFriction(float torque) {
    if (Accepts(*this, "a friction", IsZeroOrMore(torque))) state->friction = torque;
    return *this;
}

void Joint::LimitTwist(std::optional<AngleRange> range) {
    if (Accepts(*this, "a limit", !range || IsZeroOrMore(range->max - range->min))) state->twist = range;
}

void Joint::LimitSwing(float degrees) {
    constexpr float kWidestSwing = 85.f;  // at a right angle the solver's angles are undefined
    if (Accepts(*this, "a limit", IsZeroOrMore(degrees))) state->swing = std::min(degrees, kWidestSwing);
}

void Joint::OnEnable() {
    Simulation::Get().joints.Add(*state);
}

void Joint::OnDisable() {
    Simulation::Get().joints.Remove(*state);
}

Hinge& Hinge::SetLimits(std::optional<AngleRange> range) {
    LimitTwist(range);
    return *this;
}

BallJoint& BallJoint::SetLimits(float twist, float swing) {
    // A twist of -20 gives {20, -20}, whose width of -40 is refused; the swing is still checked by
    // itself.
    LimitTwist(AngleRange{-twist, twist});
    LimitSwing(swing);
    return *this;
}

}  // namespace engine
