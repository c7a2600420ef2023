#include "engine/physics/joints.h"
#include "yard.h"

namespace {

using namespace yard;

TEST(Hinge, ATurretStopsAtItsLimitsAndComesAlongWithItsHull) {
    Sandbox game;
    Ground();
    Body& hull = AddBody(Block("Hull", kUp * 0.5f, {3.f, 1.f, 5.f}), 5000.f);
    Object& tower = hull.Self().AddChild("Turret", kUp * 0.8f);
    tower.Add<BoxCollider>();
    Body& turret = AddBody(tower, 100.f).SetMaxAngularSpeed(1.f).SetAngularDrag(5.f);
    tower.Add<Hinge>().SetLimits(AngleRange{-40.f, 160.f}).Connect(hull, kZero, kUp);
    const auto bearing = [&] { return SignedAngle(hull.Self().Forward(), tower.Forward(), kUp); };

    float torque = 0.f;
    tower.Add<EveryStep>([&] { turret.AddLocalTorque(kUp * torque); });
    for (const auto& [push, limit] : {std::pair{100.f, 160.f}, {-100.f, -40.f}}) {
        torque = push;
        game.Wait(5.f);
        EXPECT_NEAR(bearing(), limit, 1.f);
    }

    torque = 0.f;
    float turn = 0.9f;
    Component& driver = hull.Self().Add<EveryStep>([&] {
        hull.MoveTo(hull.Self().Position() + hull.Self().Forward() * 0.2f);
        hull.TurnTo(hull.Self().Rotation() * Euler(0.f, turn, 0.f));
    });
    game.RunFrames(100);
    EXPECT_NEAR(EulerAngles(hull.Self().Rotation()).y, 90.f, 5.f);
    EXPECT_THAT(hull.Self().Position(), IsAbout(Vec3(12.7f, 0.5f, 12.7f), 1.f));
    EXPECT_NEAR(bearing(), -40.f, 5.f);

    turn = 0.f;
    Block("Wall", kRight * 25.f, {1.f, 9.f, 90.f});
    game.Wait(3.f);
    driver.SetEnabled(false);
    game.Wait(1.f);
    EXPECT_NEAR(hull.Self().Position().x, 22.f, 0.2f);
    EXPECT_THAT(tower.LocalPosition(), IsAbout(kUp * 0.8f, 0.01f));
}

TEST(BallJoint, ARagdollFallsHoldsTogetherAndComesToRest) {
    for (const Vec3& blow : {Vec3{0.f, 0.f, 1.f}, Vec3{4.f, 2.f, -3.f}, Vec3{-15.f, 6.f, 5.f}}) {
        Sandbox game;
        Ground();
        std::vector<std::pair<Ref<Body>, Vec3>> bones;
        const auto addBone = [&](Object& parent, Vec3 place, Vec3 reach, float radius, float mass) -> Object& {
            Object& bone = parent.AddChild("Bone", place);
            bone.Add<CapsuleCollider>(radius, Length(reach), reach * 0.5f, reach);
            bones.emplace_back(AddBody(bone, mass).SetAngularDrag(1.f).SetMaxAngularSpeed(20.f), place);
            return bone;
        };
        const auto addLimb = [&](Object& parent, Vec3 place, Vec3 reach, float radius, float mass) -> Object& {
            Object& bone = addBone(parent, place, reach, radius, mass);
            bone.Add<BallJoint>().SetLimits(25.f, 50.f).Connect(*parent.Get<Body>(), kZero, reach).SetFriction(2.f);
            return bone;
        };
        Object& hips = addBone(CreateObject("Ragdoll"), kUp, kUp * 0.25f, 0.13f, 14.f);
        Object& chest = addLimb(hips, kUp * 0.2f, kUp * 0.35f, 0.15f, 16.f);
        addLimb(chest, kUp * 0.36f, kUp * 0.25f, 0.11f, 5.f);
        for (const float side : {-1.f, 1.f}) {
            for (Object* upper : {&addLimb(hips, kRight * side * 0.1f, kDown * 0.45f, 0.08f, 8.f),
                                  &addLimb(chest, {side * 0.24f, 0.3f, 0.f}, kDown * 0.45f, 0.05f, 3.f)}) {
                Object& lower = addBone(*upper, kDown * 0.45f, kDown * 0.45f, 0.06f, 3.f);
                lower.Add<Hinge>()
                    .SetLimits(AngleRange{0.f, 120.f})
                    .Connect(*upper->Get<Body>(), kZero, kRight)
                    .SetFriction(1.f);
            }
        }
        for (const auto& [body, place] : bones) body->AddForce(blow, Push::VelocityChange);

        game.WaitUntil([&] { return bones.front().first->IsAsleep(); }, 7.f);
        for (const auto& [body, place] : bones) {
            EXPECT_NEAR(body->WorldCenterOfMass().y, 0.25f, 0.25f);
            if (&body->Self() != &hips) {
                EXPECT_THAT(body->Self().LocalPosition(), IsAbout(place, 0.02f));
            }
        }
    }
}

}  // namespace
