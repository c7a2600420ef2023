/*
 * Picks the two bodies that a joint ties for one step and builds the Bullet constraint between
 * them. Link comes first, because the other two methods follow own and other without a null test.
 * The constraint is built anew at each call, from the frames and limits as they then are.
 */
#include "engine/physics/internal/joint_state.h"

#include "engine/physics/internal/body_state.h"
#include "engine/scene/object.h"

namespace engine::detail {
namespace {

constexpr int kFirstAngularAxis = 3;

/// Bullet wants it from the centre of mass.
btTransform SolverFrame(const BodyState& body, const Pose& frame) {
    return ToBullet(frame.position * body.owner.Self().Scale() - body.centerOfMass, frame.rotation);
}

}  // namespace

void JointState::Link() {
    own = BodyState::Above(owner.Self());
    other = connected && connected->IsRunning() ? &BodyState::Of(*connected) : nullptr;
    if (!own || !other || own == other || (own->isKinematic && other->isKinematic)) {
        own = other = nullptr;
    } else {
        // Only own lists the other body, so a test for a tie has to look from both sides.
        own->jointedTo.push_back(other);
    }
}

void JointState::ShareDestination() {
    if (!other->destination || own->destination || own->isKinematic) return;
    own->destination = *other->destination * own->pose.RelativeTo(other->pose);
    own->Wake();
}

btTypedConstraint& JointState::PrepareSolving() {
    const btTransform frameA = SolverFrame(*own, frameInOwn);
    const btTransform frameB = SolverFrame(*other, frameInOther);
    constraint.emplace(own->rigid, other->rigid, frameA, frameB);
    // The solver is given only bodies with this mark, so a joint without contacts would otherwise
    // do nothing.
    own->isTouching = other->isTouching = true;

    constexpr AngleRange kFree{1.f, -1.f};  // Bullet's way to say so
    const AngleRange range = twist.value_or(kFree);
    // A swing of 30 lets y and z turn from -30 to 30 degrees; 0 locks both, and they then get no
    // motor below.
    constraint->setAngularLowerLimit({Radians(range.min), Radians(-swing), Radians(-swing)});
    constraint->setAngularUpperLimit({Radians(range.max), Radians(swing), Radians(swing)});
    // Friction is a motor that wants to stand still.
    for (int axis = 0; axis < (swing > 0.f ? 3 : 1) && friction > 0.f; ++axis) {
        constraint->enableMotor(kFirstAngularAxis + axis, true);
        constraint->setMaxMotorForce(kFirstAngularAxis + axis, friction);
    }
    return *constraint;
}

}  // namespace engine::detail
