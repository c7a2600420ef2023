#pragma once

#include <vector>

#include <BulletCollision/CollisionDispatch/btUnionFind.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/physics/internal/body_state.h"
#include "engine/physics/internal/joint_state.h"
#include "engine/physics/internal/pairs.h"
#include "engine/physics/internal/wheel_state.h"
#include "engine/scene/registry.h"

namespace engine::detail {

/// The physical world. Bullet gives the trees, the contact manifolds, the joints and the solver; the step that joins
/// them is here, because Bullet's own knows bodies and not colliders, and visits all that stand still.
class Simulation {
public:
    Simulation();
    static Simulation& Get();

    void Add(BodyState& body);
    void Remove(BodyState& body);
    void NoteWrite(BodyState& body);
    /// The bodies' objects have new parents.
    void NoteNewOrder() { isOrderStale = true; }

    /// Takes in every change to objects and colliders so far, and returns the colliders as they now are.
    const Space& Synchronize();
    void Step(float seconds);
    void ShowPoses(float blend);

    Space space;
    Registry<JointState> joints;
    Registry<WheelState> wheels;

private:
    void AbsorbWrites();
    void SortParentsFirst();
    void LinkJointsAndWheels();
    void BeginStep(float seconds);
    void WakeAndSleepIslands();
    void Solve(float seconds);
    void SolveContactsAndJoints(float seconds);
    void StopShortOfTunnelling(float seconds);
    void Advance(float seconds);

    Reports reports;
    Pairs pairs{space, reports};
    std::vector<BodyState*> bodies;
    std::vector<BodyState*> written;
    bool isOrderStale = false;

    // Of one step; kept for their memory.
    std::vector<BodyState*> simulated;
    std::vector<JointState*> linkedJoints;
    btUnionFind islands;
    std::vector<bool> isIslandRestless;
    std::vector<float> sharesOfStep;
    std::vector<btCollisionObject*> solverBodies;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<btTypedConstraint*> constraints;

    btRigidBody scenery{0.f, nullptr, nullptr};
    btContactSolverInfo solverSettings;
    btSequentialImpulseConstraintSolver solver;
};

}  // namespace engine::detail
