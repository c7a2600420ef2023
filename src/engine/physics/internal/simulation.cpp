#include "engine/physics/internal/simulation.h"

#include <algorithm>

#include "engine/physics/internal/bullet_memory.h"
#include "engine/physics/internal/stepping.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine::detail {
namespace {

// Before main, because a block must go back to the allocator that it came from. Here, because every program that
// simulates has this file.
[[maybe_unused]] const bool isRecyclingBulletMemory = (RecycleBulletMemory(), true);

constexpr int kIterations = 10;
constexpr int kIterationsWithJoints = 30;  // unlike contacts, joints start each step from nothing

int IndexOf(const BodyState& body) {
    return body.rigid.getWorldArrayIndex();
}

std::size_t SlotOf(const BodyState& body) {
    return static_cast<std::size_t>(IndexOf(body));
}

BodyState* CarrierOf(const BodyState& body) {
    const Ref<Object> parent = body.owner.Self().Parent();
    return parent ? BodyState::Above(*parent) : nullptr;
}

/// The share of a step after which `mover` is just inside `obstacle`, where the next step finds the contact.
float ShareBeforeImpact(const Proxy& mover, const Proxy& obstacle, float seconds) {
    constexpr float kSafeTravel = 0.5f;  // of its thickness: a contact can undo that much
    constexpr float kDepth = 0.02f;      // m: more than it sinks into what it slides over
    const bool yields = obstacle.IsDynamic() && obstacle.body->mass < mover.body->mass;
    if (yields || mover.shape.kind == Shape::Kind::Triangles) return 1.f;

    const Vec3 travel = (mover.body->Velocity() - (obstacle.body ? obstacle.body->Velocity() : kZero)) * seconds;
    const float length = Length(travel);
    const float thickness = mover.shape.Thickness();
    if (length <= kSafeTravel * thickness) return 1.f;
    const Bounds path{mover.bounds.min + glm::min(travel, kZero), mover.bounds.max + glm::max(travel, kZero)};
    if (!path.Overlaps(obstacle.bounds)) return 1.f;

    const auto impact = Sweep(mover.shape, travel / length, length, obstacle.shape, -std::min(kDepth, thickness / 2.f));
    return impact && impact->distance > 0.f ? impact->distance / length : 1.f;
}

}  // namespace

void ShowSimulatedPoses() {
    Simulation::Get().ShowPoses(1.f);
}

void StepPhysics() {
    Simulation::Get().Step(time::Step());
}

void ShowInterpolatedPoses() {
    Simulation::Get().ShowPoses(time::StepBlend());
}

Simulation::Simulation() {
    // Overlap is always undone by moving, never by a velocity, which would make characters hop.
    solverSettings.m_splitImpulse = true;
    solverSettings.m_splitImpulsePenetrationThreshold = 0.f;
    solverSettings.m_erp2 = 0.4f;
    solverSettings.m_linearSlop = 0.002f;
    solverSettings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

Simulation& Simulation::Get() {
    static PerRun<std::unique_ptr<Simulation>> simulation{[] { return std::make_unique<Simulation>(); }};
    return **simulation;
}

void Simulation::Add(BodyState& body) {
    bodies.push_back(&body);
    NoteNewOrder();
}

void Simulation::Remove(BodyState& body) {
    std::erase(bodies, &body);
    std::erase(written, &body);
    NoteNewOrder();
}

void Simulation::NoteWrite(BodyState& body) {
    if (!std::exchange(body.wasWritten, true)) written.push_back(&body);
}

void Simulation::AbsorbWrites() {
    for (BodyState* body : written) body->AbsorbWrite();
    written.clear();
}

const Space& Simulation::Synchronize() {
    AbsorbWrites();
    space.Refresh();
    return space;
}

// Moving a body's object moves the objects below it, so bodies among those are put back afterwards.
void Simulation::ShowPoses(float blend) {
    AbsorbWrites();
    SortParentsFirst();
    for (BodyState* body : bodies) {
        if (body->isKinematic) body->AbsorbWrite();  // it rides along instead
        body->Show(blend);
    }
}

void Simulation::SortParentsFirst() {
    if (!std::exchange(isOrderStale, false)) return;
    int index = 0;
    for (BodyState* body : bodies) {
        body->carrier = CarrierOf(*body);
        body->depth = 0;
        for (const BodyState* above = body->carrier; above; above = CarrierOf(*above)) ++body->depth;
        body->rigid.setWorldArrayIndex(index++);
    }
    std::ranges::sort(bodies, {}, [](const BodyState* body) { return std::pair{body->depth, IndexOf(*body)}; });
    index = 0;
    for (BodyState* body : bodies) body->rigid.setWorldArrayIndex(index++);
}

void Simulation::Step(float seconds) {
    Synchronize();
    SortParentsFirst();
    LinkJointsAndWheels();
    BeginStep(seconds);

    pairs.Update();
    pairs.FindTouches();
    WakeAndSleepIslands();
    Solve(seconds);
    pairs.ReportContacts();

    StopShortOfTunnelling(seconds);
    Advance(seconds);

    pairs.Update();
    pairs.ReportOverlaps();
    reports.Deliver();
}

void Simulation::LinkJointsAndWheels() {
    for (BodyState* body : bodies) {
        body->jointedTo.clear();
        body->wheels.clear();
    }
    linkedJoints.clear();
    for (JointState* joint : joints.Items()) {
        joint->Link();
        if (joint->own) linkedJoints.push_back(joint);
    }
    for (WheelState* wheel : wheels.Items()) {
        BodyState* body = BodyState::Above(wheel->owner.Self());
        if (!body || body->isKinematic) {
            wheel->Reset();
            continue;
        }
        body->wheels.push_back(wheel);
        if (std::abs(wheel->owner.MotorTorque()) > wheel->owner.BrakeTorque()) body->Wake();
    }
}

void Simulation::BeginStep(float seconds) {
    for (JointState* joint : linkedJoints) joint->ShareDestination();
    for (BodyState* body : bodies) {
        body->BeginStep(seconds);
        if (!body->isAwake) continue;
        for (Proxy* proxy : body->proxies) {
            if (proxy->IsPlaced()) space.Cover(*proxy, body->Velocity() * seconds);
        }
    }
}

// Bodies that touch or are jointed make an island, which sleeps only when all in it are drowsy.
void Simulation::WakeAndSleepIslands() {
    islands.reset(static_cast<int>(bodies.size()));
    for (const ContactPair& pair : pairs.Contacts()) {
        if (pair.IsTouching() && pair.a->IsDynamic() && pair.b->IsDynamic()) {
            islands.unite(IndexOf(*pair.a->body), IndexOf(*pair.b->body));
        }
    }
    for (const JointState* joint : linkedJoints) islands.unite(IndexOf(*joint->own), IndexOf(*joint->other));

    const auto islandOf = [&](const BodyState& body) { return static_cast<std::size_t>(islands.find(IndexOf(body))); };
    isIslandRestless.assign(bodies.size(), false);
    for (const BodyState* body : bodies) {
        if (!body->IsDrowsy()) isIslandRestless[islandOf(*body)] = true;
    }
    simulated.clear();
    for (BodyState* body : bodies) {
        if (isIslandRestless[islandOf(*body)]) {
            body->isAwake = true;
            if (!body->isKinematic) simulated.push_back(body);
        } else if (body->isAwake) {
            body->Sleep();
        }
    }
}

void Simulation::Solve(float seconds) {
    for (BodyState* body : simulated) {
        body->PrepareSolving();
        body->Fall(seconds);
        if (body->wheels.empty()) continue;
        WheelState::Prepare(*body, space, seconds);
        WheelState::Solve(*body);
    }
    SolveContactsAndJoints(seconds);
    for (BodyState* body : simulated) {
        if (body->isTouching) WheelState::Solve(*body);  // or anyone could push a braked car
        body->EndSolving();
    }
}

void Simulation::SolveContactsAndJoints(float seconds) {
    manifolds.clear();
    pairs.PrepareSolving(scenery, manifolds);
    constraints.clear();
    for (JointState* joint : linkedJoints) {
        if (joint->own->isAwake) constraints.push_back(&joint->PrepareSolving());
    }
    solverBodies.clear();
    for (BodyState* body : simulated) {
        if (body->isTouching) solverBodies.push_back(&body->rigid);
    }
    if (solverBodies.empty()) return;

    solverSettings.m_timeStep = seconds;
    solverSettings.m_numIterations = constraints.empty() ? kIterations : kIterationsWithJoints;
    solver.solveGroup(solverBodies.data(), static_cast<int>(solverBodies.size()), manifolds.data(),
                      static_cast<int>(manifolds.size()), constraints.data(), static_cast<int>(constraints.size()),
                      solverSettings, nullptr, nullptr);
}

// A fast body keeps its velocity and loses the rest of the step, so the contact that follows is as hard as it should
// be.
void Simulation::StopShortOfTunnelling(float seconds) {
    sharesOfStep.assign(bodies.size(), 1.f);
    for (const ContactPair& pair : pairs.Contacts()) {
        if (pair.IsTouching()) continue;
        for (const auto& [mover, obstacle] : {std::pair{pair.a, pair.b}, std::pair{pair.b, pair.a}}) {
            if (!mover->body || !mover->body->IsSimulated()) continue;
            float& share = sharesOfStep[SlotOf(*mover->body)];
            share = std::min(share, ShareBeforeImpact(*mover, *obstacle, seconds));
        }
    }
    // Bodies on one joint must not be torn apart.
    for (const JointState* joint : linkedJoints) {
        float& own = sharesOfStep[SlotOf(*joint->own)];
        float& other = sharesOfStep[SlotOf(*joint->other)];
        own = other = std::min(own, other);
    }
}

void Simulation::Advance(float seconds) {
    for (BodyState* body : bodies) {
        if (body->isAwake) body->Advance(seconds, sharesOfStep[SlotOf(*body)]);
    }
    ShowPoses(1.f);
    Synchronize();
    for (BodyState* body : simulated) WheelState::Finish(*body, space, seconds);
}

}  // namespace engine::detail
