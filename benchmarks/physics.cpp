/*
 * Compares the engine's physics with bare Bullet doing the same work, so that the ratio of their
 * times shows what the engine adds. Both towns take places, velocities, trigger offsets and rays
 * from the same functions of a step and an index, which keeps them alike without any shared state.
 * The game's step drives one, and a direct call drives the other. Stepping is measured first, and
 * rays are then cast among the movers where it left them.
 */
#include "engine/physics/physics.h"

#include <deque>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/bullet_math.h"
#include "engine/scene/scene.h"
#include "support/figures.h"
#include "support/sandbox.h"

// One town, built twice: of the engine's components, and of bare Bullet. People and crates go round in circles at its
// crossings, each with two triggers that swing about it.
namespace {

using namespace engine;
using detail::ToBullet;

constexpr int kBuildings = 5'000;
constexpr int kBodies = 100;
constexpr int kTriggersPerBody = 2;
constexpr int kRays = 1'000;
constexpr int kColumns = 70;
constexpr float kPitch = 14.f;
constexpr float kRayLength = 100.f;
constexpr float kMass = 70.f;
constexpr float kTriggerRadius = 0.3f;
constexpr Vec3 kBuildingSize{6.f, 12.f, 6.f};
constexpr Vec3 kGroundSize{2'200.f, 2.f, 2'200.f};
constexpr int kStepsPerLap = 200;
// Five laps before measuring let both worlds settle into their routine.
constexpr int kWarmUpSteps = 5 * kStepsPerLap;

// Integer division gives the row: building 75 is in column 5 of row 1, at x 70 and z 14. Raised by
// half its height, it stands on the ground at 0.
Vec3 BuildingPlace(int i) {
    return Vec3(i % kColumns, 0, i / kColumns) * kPitch + kUp * (kBuildingSize.y / 2.f);
}
// Steps of 47 spread the bodies over the town: body 3 belongs to building 141, in column 1 of row
// 2, and starts at (21, 1, 35), in the middle of a crossing. The last one uses building 4,653, so
// `kBodies` can grow to 106 before places fall outside the town.
Vec3 BodyPlace(int i) {
    return Flat(BuildingPlace(i * 47)) + Vec3{kPitch / 2.f, 1.f, kPitch / 2.f};
}
// Every fourth body is a crate, which makes 25 crates and 75 people.
bool IsPerson(int i) {
    return i % 4 != 0;
}
// Each step turns by 1.8 degrees and each index adds one: step 50 of body 10 faces 100 degrees.
Vec3 Heading(int step, int i) {
    return Euler(0.f, 360.f * static_cast<float>(step % kStepsPerLap) / kStepsPerLap + static_cast<float>(i), 0.f) *
           kForward;
}
// Five times the step means five turns per lap, one every 40 steps. The 90 degrees set the two
// triggers of a body a quarter turn apart.
Vec3 TriggerOffset(int step, int i) {
    return Heading(step * 5, i * 90) + kDown * 0.3f;
}
// Only the horizontal part is replaced; the vertical speed stays with gravity and the ground.
Vec3 Walking(Vec3 velocity, int step, int i) {
    return WithY(Heading(step, i) * 3.f, velocity.y);
}
// Rays start above the places where bodies began, not where they are now. Ray 45 has a pitch of 5
// degrees and a bearing of 1,665, which is 225.
Ray RayNumber(int i) {
    return {BodyPlace(i % kBodies) + kUp * 2.f,
            Euler(static_cast<float>(i % 30 - 10), static_cast<float>(i * 37), 0.f) * kForward};
}

// Counting gives the engine's trigger events a receiver, so their delivery is part of its measured
// step.
class Sensor final : public Component {
    void OnTriggerEnter(Collider&) override { ++entries; }
    int entries = 0;
};

class Town final : public Component {
    void OnCreate() override {
        CreateObject("Ground", kDown).Add<BoxCollider>(kGroundSize);
        for (int i = 0; i < kBuildings; ++i) CreateObject("Building", BuildingPlace(i)).Add<BoxCollider>(kBuildingSize);
        for (int i = 0; i < kBodies; ++i) {
            Object& mover = CreateObject("Mover", BodyPlace(i));
            if (IsPerson(i)) mover.Add<CapsuleCollider>(0.3f, 1.8f);
            if (!IsPerson(i)) mover.Add<BoxCollider>();
            bodies.push_back(&mover.Add<Body>(kMass).SetLocks(RotationLocks::All()));
            for (int j = 0; j < kTriggersPerBody; ++j) {
                triggers.push_back(&mover.AddChild("Trigger"));
                triggers.back()->Add<SphereCollider>(kTriggerRadius).SetTrigger(true);
                triggers.back()->Add<Sensor>();
            }
        }
    }

    void OnStep() override {
        ++step;
        for (int i = 0; Body * body : bodies) body->SetVelocity(Walking(body->Velocity(), step, i++));
        // As children, the triggers follow their bodies and need only the offset; the bare town
        // has to add the body's position itself.
        for (int i = 0; Object * trigger : triggers) trigger->SetLocalPosition(TriggerOffset(step, i++));
    }

    std::vector<Body*> bodies;
    std::vector<Object*> triggers;
    int step = 0;
};

class BareTown {
public:
    BareTown() {
        world.setGravity(ToBullet(physics::kGravity));
        // By default Bullet refreshes the bounds of every object at each step, including thousands
        // of buildings that never move.
        world.setForceUpdateAllAabbs(false);
        AddScenery(ground, kDown);
        for (int i = 0; i < kBuildings; ++i) AddScenery(building, BuildingPlace(i));
        for (int i = 0; i < kBodies; ++i) AddMover(i);
        // The objects went in one by one; this rebuilds the search trees from the top, so that the
        // comparison is with Bullet in good shape.
        broadphase.optimize();
    }

    void Step() {
        ++step;
        for (int i = 0; btRigidBody & body : bodies) {
            body.setLinearVelocity(ToBullet(Walking(detail::FromBullet(body.getLinearVelocity()), step, i++)));
        }
        for (int i = 0; btCollisionObject & trigger : triggers) {
            // Triggers lie in the order of their bodies: trigger 5 belongs to body 2. The index
            // may advance only after this line has used it.
            const btRigidBody& body = bodies[static_cast<std::size_t>(i / kTriggersPerBody)];
            trigger.getWorldTransform().setOrigin(body.getCenterOfMassPosition() + ToBullet(TriggerOffset(step, i++)));
        }
        // With no substeps allowed, Bullet advances exactly once by the given time instead of
        // saving it up for fixed steps.
        world.stepSimulation(time::kDefaultStep, 0);
    }

    bool Hits(const Ray& ray) const {
        btCollisionWorld::ClosestRayResultCallback nearest{ToBullet(ray.origin), ToBullet(ray.At(kRayLength))};
        world.rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
        return nearest.hasHit();
    }

private:
    void AddScenery(btCollisionShape& shape, Vec3 place) {
        // A mass of zero makes the body static.
        btRigidBody& piece = scenery.emplace_back(0.f, nullptr, &shape);
        piece.setWorldTransform(ToBullet(place, kNoRotation));
        world.addRigidBody(&piece);
    }

    void AddMover(int i) {
        // Without an inertia argument Bullet takes zero, which means that the body cannot be
        // turned, like the locked rotations in the other town. The cast gives both branches a
        // common pointer type.
        btRigidBody& body =
            bodies.emplace_back(kMass, nullptr, IsPerson(i) ? &person : static_cast<btConvexShape*>(&crate));
        body.setWorldTransform(ToBullet(BodyPlace(i), kNoRotation));
        // Keeps the body from falling asleep, which would make the step cheaper.
        body.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&body);
        for (int j = 0; j < kTriggersPerBody; ++j) {
            btCollisionObject& trigger = triggers.emplace_back();
            trigger.setCollisionShape(&ball);
            trigger.setWorldTransform(body.getWorldTransform());
            // Contacts are still found, but push nothing.
            trigger.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
            trigger.setActivationState(DISABLE_DEACTIVATION);
            // A trigger circles close to its own body; their contact is left out, so that only
            // meetings with others count.
            trigger.setIgnoreCollisionCheck(&body, true);
            world.addCollisionObject(&trigger, btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::AllFilter);
        }
    }

    // Bullet's boxes take half their size, while the engine's colliders are given the whole.
    btBoxShape ground{ToBullet(kGroundSize / 2.f)};
    btBoxShape building{ToBullet(kBuildingSize / 2.f)};
    btBoxShape crate{ToBullet(kOne / 2.f)};
    // Bullet's height lies between the centres of the round ends: 1.2 and two radii of 0.3 make
    // the 1.8 of the engine's capsule.
    btCapsuleShape person{0.3f, 1.2f};
    btSphereShape ball{kTriggerRadius};
    // The world keeps pointers to these objects, and a deque does not move its elements when it
    // grows at the end.
    std::deque<btRigidBody> scenery;
    std::deque<btRigidBody> bodies;
    std::deque<btCollisionObject> triggers;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after all that it points to, so that it is destroyed first, while its bodies,
    // shapes and broadphase still exist.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    int step = 0;
};

template <class Cast>
bench::Cost MeasureRays(Cast cast) {
    // Prepared outside the measured part, so that only casting is timed.
    std::vector<Ray> rays;
    for (int i = 0; i < kRays; ++i) rays.push_back(RayNumber(i));
    return bench::Measure(100, [&] {
        for (const Ray& ray : rays) benchmark::DoNotOptimize(cast(ray));
    });
}

void Physics(benchmark::State& state) {
    Sandbox game;
    const bench::Cost load = bench::Measure(1, [&] {
        CreateObject("Town").Add<Town>();
        game.RunFrames();
    });
    bench::AtMost(50, "ms", "Building 5,000 static colliders, with the first step", load.milliseconds);

    BareTown bare;
    for (int i = 0; i < kWarmUpSteps; ++i) bare.Step();
    const bench::Cost bareStep = bench::Measure(1'000, [&] { bare.Step(); });
    // Both towns take 1,000 steps to warm up and 1,000 measured ones, so their movers are at about
    // the same point of the lap when the rays are cast. Changing the iterations of one alone would
    // undo that.
    game.RunFrames(kWarmUpSteps);
    const bench::Cost step = bench::Measure(state, [&] { game.RunFrames(); });
    bench::Note("ms", "A step of 5,000 static colliders, 100 awake bodies and 200 triggers", step.milliseconds);
    bench::Note("ms", "  in bare Bullet", bareStep.milliseconds);
    bench::AtMost(2, "times", "  the one over the other", step.milliseconds / bareStep.milliseconds);
    bench::AtMost(0, "allocations", "  in that step", step.allocations);

    const bench::Cost bareRays = MeasureRays([&](const Ray& ray) { return bare.Hits(ray); });
    // Reduced to hit or miss, the same answer that the bare town gives.
    const bench::Cost rays = MeasureRays([](const Ray& ray) { return physics::CastRay(ray, kRayLength).has_value(); });
    const auto castThrough = [](const Ray& ray) { return physics::CastRayThrough(ray, kRayLength).size(); };
    MeasureRays(castThrough);  // fills the pool of results
    bench::Note("ms", "1,000 rays among them", rays.milliseconds);
    bench::Note("ms", "  in bare Bullet", bareRays.milliseconds);
    bench::AtMost(1.5, "times", "  the one over the other", rays.milliseconds / bareRays.milliseconds);
    bench::AtMost(0, "allocations", "  in those, also for all hits",
                  rays.allocations + MeasureRays(castThrough).allocations);
}
BENCHMARK(Physics)->Iterations(1'000);

}  // namespace
