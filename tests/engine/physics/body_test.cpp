#include "content/layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "yard.h"

namespace {

using namespace yard;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();

/// A row of pieces of ground, of which the first has the middle of its top at `start`.
void LayTiles(Vec3 start, float length, bool ofHulls) {
    const Vec3 size{9.f, 1.f, length};
    for (int i = 0; i < 20; ++i) {
        Object& tile = CreateObject("Tile", start + Vec3{0.f, -0.5f, length * static_cast<float>(i)});
        if (ofHulls) tile.Add<MeshCollider>(BoxMesh(size), true);
        if (!ofHulls) tile.Add<BoxCollider>(size);
    }
}

/// Turns root motion into a velocity, as the game's people do.
class Legs final : public Component {
    void OnRootMotion() override {
        const Animator& animator = *Self().Get<Animator>();
        Self().SetRotation(animator.RootRotation());
        Self().Get<Body>()->SetVelocity(Flat(animator.RootDelta()) / time::Delta());
    }
};

Body& Walker(Vec3 feet, float speed) {
    const auto skeleton = std::make_shared<const Skeleton>(std::vector<Skeleton::Bone>{{"root", -1, kUp}});
    const Clip walk = Clip::Keyed("Walk", skeleton, {{1.f, skeleton->Rest()}}).Looping().Moving(kForward * speed);
    Object& walker = CreateObject("Walker", feet);
    skeleton->BuildUnder(walker);
    walker.Add<Animator>(StateMachine::Define([&](StateMachine& machine) { machine.Base().Add("Walk", walk); }));
    walker.Add<Legs>();
    walker.Add<CapsuleCollider>(0.3f, 1.8f, kUp * 0.9f).SetSurface(kFrictionless);
    return walker.Add<Body>(70.f).SetLocks(RotationLocks::All());
}

TEST(Body, EveryShapeFallsComesToRestAndFallsAgainWhenTheGroundGoes) {
    const std::function<void(Object&)> shapes[] = {
        [](Object& o) { o.Add<BoxCollider>(); },
        [](Object& o) { o.Add<SphereCollider>(); },
        [](Object& o) { o.Add<CapsuleCollider>(0.5f, 2.f, kZero, kRight); },
        [](Object& o) { o.Add<MeshCollider>(BoxMesh(kOne), true); },
    };
    const std::function<void(Object&)> grounds[] = {
        [](Object& o) {
            o.Add<BoxCollider>(Vec3{900.f, 2.f, 900.f});
        },
        [](Object& o) {
            o.Add<MeshCollider>(BoxMesh({40.f, 2.f, 40.f}), true);
        },
        [](Object& o) {
            o.Add<MeshCollider>(BoxMesh({40.f, 2.f, 40.f}));
        },
    };
    for (const auto& addGround : grounds) {
        for (const auto& addShape : shapes) {
            SCOPED_TRACE(fmt::format("shape {} on ground {}", &addShape - shapes, &addGround - grounds));
            Sandbox game;
            Object& ground = CreateObject("Ground", kDown);
            addGround(ground);
            Object& thing = CreateObject("Thing", {3.f, 3.f, 1.f});
            addShape(thing);
            const Body& body = AddBody(thing).SetAngularDrag(1.f);
            game.WaitUntil([&] { return body.IsAsleep(); }, 6.f);
            EXPECT_NEAR(thing.Position().y, 0.5f, 0.015f);

            ground.SetActive(false);
            game.Wait(1.f);
            EXPECT_NEAR(body.Velocity().y, -9.81f, 0.05f);
        }
    }
}

TEST(Body, PushesActOnceSurviveAVelocityWriteAndDoNotPileUpInAPause) {
    Sandbox game;
    Body& body = Crate(kZero, 10.f).SetGravity(false);
    body.AddForce(kRight * 500.f);
    body.AddForce(kUp * 20.f, Push::Impulse);
    body.AddForce(kForward * 3.f, Push::VelocityChange);
    body.SetVelocity(kForward);
    game.RunFrames(5);
    EXPECT_THAT(body.Velocity(), IsAbout(Vec3(1.f, 2.f, 4.f), 1e-4f));

    body.SetVelocity(kZero);
    body.Self().Add<EveryFrame>([&] { body.AddForce(kRight * 500.f); });
    time::SetScale(0.f);
    game.RunFrames(100);
    time::SetScale(1.f);
    game.RunFrames(2);
    EXPECT_NEAR(body.Velocity().x, 1.f, 1e-4f);

    body.Self().SetActive(false).SetActive(true);
    EXPECT_EQ(body.Velocity(), kZero);
}

TEST(Body, LocksAreAboutItsOwnAxesAndSpinIsCapped) {
    Sandbox game;
    Body& body = Crate(kZero).SetGravity(false).SetAngularDrag(0.f).SetLocks({.z = true});
    body.Self().SetRotation(Euler(0.f, 90.f, 0.f));  // its z is the world's x
    body.AddTorque({1.f, 0.f, 0.5f}, Push::Impulse);
    game.RunFrames();
    EXPECT_THAT(body.AngularVelocity(), IsAbout(Vec3(0.f, 0.f, 3.f), 1e-3f));

    body.AddTorque(kForward * 100.f, Push::Impulse);
    game.RunFrames();
    EXPECT_NEAR(Length(body.AngularVelocity()), 7.f, 1e-3f);
}

TEST(Body, MassFollowsTheSolidCollidersUntilItIsSet) {
    Sandbox game;
    Body& body = AddBody(CreateObject("Cart"), 12.f);
    body.Self().AddChild("Load", kUp).Add<BoxCollider>(Vec3{1.f, 2.f, 3.f});
    body.Self().AddChild("Sensor", kRight * 9.f).Add<SphereCollider>().SetTrigger(true);
    EXPECT_THAT(body.CenterOfMass(), IsAbout(kUp, 1e-4f));
    body.SetInertia(kOne).SetCenterOfMass(kDown);
    EXPECT_EQ(body.Inertia(), kOne);
    EXPECT_EQ(body.CenterOfMass(), kDown);
    body.ResetInertia();
    EXPECT_THAT(body.Inertia(), IsAbout(Vec3(13.f, 10.f, 5.f), 1e-3f));
}

TEST(Body, AnExplosionFadesWithDistance) {
    Sandbox game;
    for (const auto& [x, speed] : {std::pair{3.f, 7.5f}, {-8.f, -2.5f}, {11.f, 0.f}}) {
        Body& body = Crate(kRight * x).SetGravity(false);
        body.AddExplosionForce(500.f, kZero, 10.f);
        game.RunFrames();
        EXPECT_THAT(body.Velocity(), IsAbout(kRight * speed, 0.01f));
    }
}

TEST(Body, ACapsuleMovedByRootMotionCrossesTheSeamsOfTheGroundWithoutABump) {
    for (const bool ofHulls : {false, true}) {
        for (const float speed : {1.5f, 12.f}) {
            Sandbox game;
            const Vec3 start{400.f, 0.f, 400.f};
            LayTiles(start, 3.f, ofHulls);
            const Body& walker = Walker(start, speed);
            game.RunFrames(3);
            for (int frame = 0; frame < 200; ++frame) {
                const Vec3 before = walker.Self().Position();
                game.RunFrames();
                ASSERT_NEAR(walker.Self().Position().z - before.z, speed * time::kDefaultStep, 0.001f) << ofHulls;
                ASSERT_NEAR(walker.Self().Position().y, 0.f, 0.004f) << ofHulls;
            }
        }
    }
}

TEST(Body, ACrateSlidesOverSeamsAndFrictionStopsItUnlessOneSurfaceHasNone) {
    for (const bool ofHulls : {false, true}) {
        SCOPED_TRACE(ofHulls);
        Sandbox game;
        LayTiles(kZero, 2.f, ofHulls);
        Body& rough = Crate({-2.f, 0.5f, 0.f});
        Body& slick = Crate({2.f, 0.5f, 0.f});
        slick.Self().Get<Collider>()->SetSurface(kFrictionless);
        game.Wait(0.4f);
        for (Body* body : {&rough, &slick}) body->SetVelocity(kForward * 7.f);
        game.Wait(3.f);
        EXPECT_NEAR(rough.Self().Position().z, Square(7.f) / (2.f * 0.6f * 9.81f), 0.4f);
        EXPECT_THAT(slick.Velocity(), IsAbout(kForward * 7.f, 0.1f));
        EXPECT_NEAR(slick.Self().Position().y, 0.5f, 0.01f);
    }
}

TEST(Body, ABulletHitsAThinWallAndBothAreToldHow) {
    Sandbox game;
    Witness& wall = Block("Wall", kForward * 20.f, {9.f, 9.f, 0.05f}).Add<Witness>();
    Body& body = AddBody(CreateObject("Bullet"), 2.f).SetGravity(false);
    Object& tip = body.Self().AddChild("Tip");
    tip.Add<SphereCollider>(0.05f);
    Witness& bullet = body.Self().Add<Witness>();
    Witness& bystander = tip.Add<Witness>();
    bullet.onContact = [&](const Contact& contact) {
        EXPECT_THAT(contact.Normal(), IsAbout(kBack, 1e-3f));
        EXPECT_THAT(contact.Point(), IsAbout(kForward * 19.975f, 0.03f));
        EXPECT_THAT(contact.impulse, IsAbout(kBack * 600.f, 1.f));
        EXPECT_NEAR(contact.ImpactSpeed(), 300.f, 0.1f);
    };
    wall.onContact = [&](const Contact& contact) {
        EXPECT_THAT(contact.relativeVelocity, IsAbout(kForward * 300.f, 0.1f));
        EXPECT_NEAR(contact.ImpactSpeed(), 300.f, 0.1f);
        EXPECT_EQ(contact.otherBody.Pointer(), &body);
    };
    body.SetVelocity(kForward * 300.f);
    game.RunFrames(10);
    EXPECT_LT(body.Self().Position().z, 20.f);
    EXPECT_GT(bullet.stays, 0);

    body.SetVelocity(kBack);
    game.RunFrames(10);
    EXPECT_THAT(bullet.Take(), ElementsAre("hit Wall", "left Wall"));
    EXPECT_THAT(wall.Take(), ElementsAre("hit Tip", "left Tip"));
    EXPECT_THAT(bystander.Take(), IsEmpty());
}

TEST(Body, LayersTriggersAndBodiesChangeAtRunTime) {
    Sandbox game;
    Ground();
    Object& shelf = Block("Shelf", kUp * 2.f, kOne).SetLayer(content::layer::kCharacter);
    Object& crate = Crate(kUp * 3.f).Self();
    const auto heightSoon = [&](Object& object) {
        game.Wait(2.f);
        return object.Position().y;
    };
    EXPECT_NEAR(heightSoon(crate), 3.f, 0.01f);
    crate.SetLayer(content::layer::kRagdoll);
    EXPECT_NEAR(heightSoon(crate), 0.5f, 0.01f);

    Body& added = AddBody(shelf).SetKinematic(true);
    EXPECT_EQ(heightSoon(shelf), 2.f);
    added.SetKinematic(false);
    EXPECT_NEAR(heightSoon(shelf), 0.5f, 0.01f);

    Destroy(added);
    crate.Get<Collider>()->SetTrigger(true);
    game.RunFrames();
    shelf.SetPosition(kUp * 5.f);
    EXPECT_EQ(heightSoon(shelf), 5.f);
    EXPECT_LT(crate.Position().y, -5.f);
}

TEST(Body, AKinematicOneShovesOthersAndRidesItsParent) {
    Sandbox game;
    Ground();
    Body& plough = Crate({0.f, 0.5f, -2.f}).SetKinematic(true);
    Body& crate = Crate({0.f, 0.5f, 0.f});
    Body& rider = Crate({0.f, 0.9f, 0.f}).SetKinematic(true);
    rider.Self().SetLocalScale(kOne * 0.5f).SetParent(crate.Self());
    game.WaitUntil([&] { return crate.IsAsleep(); });

    plough.Self().Add<EveryStep>([&] { plough.MoveTo(plough.Self().Position() + kForward * 0.04f); });
    game.RunFrames(100);
    EXPECT_NEAR(plough.Self().Position().z, 2.f, 1e-3f);
    EXPECT_THAT(crate.Self().Position(), IsAbout(Vec3(0.f, 0.5f, 3.f), 0.1f));
    EXPECT_THAT(rider.Self().LocalPosition(), IsAbout(kUp * 0.4f, 1e-4f));
}

TEST(Body, FramesBetweenStepsSeeEvenMotionAndWritingItBackLosesNone) {
    Sandbox game;
    time::SetStep(0.05f);
    Body& body = Crate(kZero).SetGravity(false).SetAngularDrag(0.f).SetInterpolated(true);
    Object& object = body.Self();
    body.SetVelocity(kForward * 10.f);
    body.SetAngularVelocity(kUp * Radians(40.f));
    object.Add<EveryFrame>([&] {
        object.Move(kUp * 0.01f);
        object.SetRotation(Euler(0.f, EulerAngles(object.Rotation()).y, 1.f));
    });
    game.RunFrames(10);
    for (int frame = 0; frame < 20; ++frame) {
        const Pose before = object.WorldPose();
        game.RunFrames();
        ASSERT_THAT(object.Position() - before.position, IsAbout(Vec3(0.f, 0.01f, 0.2f), 1e-3f));
        ASSERT_NEAR(EulerAngles(object.Rotation()).y - EulerAngles(before.rotation).y, 0.8f, 0.02f);
    }
    object.SetPosition(kRight * 50.f);
    EXPECT_THAT(physics::CollidersInSphere(kRight * 50.f, 0.01f), testing::SizeIs(1));
    EXPECT_THAT(body.Velocity(), IsAbout(kForward * 10.f, 1e-4f));
}

TEST(Body, AHeapFallsTheSameWayInEveryRun) {
    const auto run = [] {
        Sandbox game;
        Ground();
        std::vector<Ref<Body>> heap;
        for (int i = 0; i < 40; ++i) heap.emplace_back(Crate(Vec3(i % 3 * 0.6f, 1 + i * 1.1f, i % 4 * 0.4f)));
        game.Wait(4.f);
        std::vector<Vec3> places;
        for (const Ref<Body> body : heap) places.push_back(body->Self().Position());
        return places;
    };
    const std::vector<Vec3> first = run();
    EXPECT_EQ(first, run());
    for (const Vec3& place : first) EXPECT_GT(place.y, 0.45f);
}

TEST(Body, WhatIsNotANumberIsRefusedByName) {
    Sandbox game;
    Ground();
    Body& body = Crate(kUp * 0.5f);
    body.AddForce(Vec3{kNotANumber});
    body.AddTorque(Vec3{kInfinity});
    body.SetVelocity(Vec3{kNotANumber});
    body.SetMass(0.f).SetCenterOfMass(Vec3{kNotANumber}).SetInertia(kZero);
    body.Self().Get<BoxCollider>()->SetSize(Vec3{kNotANumber});
    body.Self().Add<SphereCollider>(kNotANumber);
    game.Wait(1.f);
    EXPECT_GE(game.TakeError("Crate: refused"), 8);
    EXPECT_THAT(body.Self().Position(), IsAbout(kUp * 0.5f, 0.01f));

    EXPECT_FALSE(physics::CastRay({Vec3{kNotANumber}, kDown}));
    EXPECT_EQ(game.TakeError("query"), 1);
}

}  // namespace
