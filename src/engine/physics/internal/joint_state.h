#pragma once

#include <optional>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/joints.h"

namespace engine::detail {

class BodyState;

/// The simulation's side of a joint. Each body holds a frame whose x is the joint's axis; the two began as one.
class JointState {
public:
    explicit JointState(Joint& joint) : owner(joint) {}

    /// Finds the two bodies for this step; `own` is null if either is missing or neither can be pushed.
    void Link();
    /// A body that is told to go somewhere takes what hangs on it along.
    void ShareDestination();
    btTypedConstraint& PrepareSolving();

    Joint& owner;
    Ref<Body> connected;
    Pose frameInOwn;
    Pose frameInOther;
    std::optional<AngleRange> twist;
    float swing = 0.f;
    float friction = 0.f;

    BodyState* own = nullptr;
    BodyState* other = nullptr;
    int registryIndex = 0;

private:
    std::optional<btGeneric6DofSpring2Constraint> constraint;
};

}  // namespace engine::detail
