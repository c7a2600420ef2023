/*
 * Runs the humanoid state machine on a bare skeleton and checks the motion that results. The tests
 * set the parameters that the game would set, let frames pass, and then read the state's name, the
 * position of the bones, the root's velocity or the events sent. The fixture provides the person,
 * and Begin puts it back to a known start between the cases of a test.
 */
#include <gmock/gmock.h>

#include "content/art/people/machine/humanoid_machine.h"
#include "content/art/people/motion/guns.h"
#include "content/art/people/motion/melee.h"
#include "content/templates/managers.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "game/npc_weapons/weapons/weapon_controller.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using namespace content::people;
using testing::ElementsAre;

// Notes the events that reach the person in the order in which they come, so that a test can
// compare the whole sequence and notice one that is missing or repeated.
class EventLog final : public Component {
public:
    EventLog() {
        Listen("ClimbStart", &EventLog::ClimbStart);
        Listen("ClimbEnd", &EventLog::ClimbEnd);
        Listen("PreventStandingInLowHeadroom", &EventLog::StandUp);
    }
    std::vector<std::string> heard;

private:
    void ClimbStart() { heard.emplace_back("start"); }
    void ClimbEnd() { heard.emplace_back("end"); }
    void StandUp() { heard.emplace_back("stand"); }
};

class HumanoidAnimation : public testing::Test {
protected:
    std::string State(int layer = 0) { return std::string{animator.Current(layer).name.Text()}; }
    // The default location is evaluated at the call, so a timeout is reported at the line of the
    // test and not in here.
    void Expect(std::string_view state, float withinSeconds = 0.5f,
                std::source_location where = std::source_location::current()) {
        game.WaitUntil([&] { return State() == state; }, withinSeconds, where);
    }
    void Begin(Symbol flag, float sideways, float forward) {
        // The cases switch flags on without switching them off again, so each relies on this to
        // start afresh. The position is reset because the animation itself moves the person.
        animator.Rebind();
        person.SetPosition(kZero);
        if (!flag.IsEmpty()) animator.SetBool(flag, true);
        animator.SetFloat("StrafeDir", sideways);
        animator.SetFloat("Forward", forward);
    }
    /// The points of the soles that a foot rolls over.
    std::array<Vec3, 4> Soles() {
        // Taking off the joint's rest height leads from the joint down to the sole: an ankle that
        // rests at 0.1 has its heel point 0.1 below it. Being in the bone's space, the point then
        // follows the foot as it rolls.
        const Vec3 heel{0, -Joint(kLeftFoot).y, kHeelZ};
        const Vec3 ball{0, -Joint(kLeftToes).y, 0};
        return {bones[kLeftFoot]->PointToWorld(heel), bones[kLeftToes]->PointToWorld(ball),
                bones[kRightFoot]->PointToWorld(heel), bones[kRightToes]->PointToWorld(ball)};
    }

    Sandbox game{[] {
        engine::Place(content::templates::Pools());
        engine::Place(content::templates::PointSounds());
    }};
    Object& person = CreateObject("person");
    // Members are initialised in the order of their declaration, so the skeleton is in place
    // before the animator is added.
    std::vector<Object*> bones = AddSkeleton(person.AddChild("model"));
    Animator& animator = person.Add<Animator>(HumanoidMachine());
    EventLog& events = person.Add<EventLog>();
    KavoGame::Weapon::WeaponController& emptyHands = person.Add<KavoGame::Weapon::WeaponController>();
};

TEST_F(HumanoidAnimation, FeetStandStillOnTheGroundAtEverySpeed) {
    struct Case {
        Symbol flag;
        float sideways, forward;
        Vec3 velocity;
    };
    // About 0.707, which gives the diagonal input a length of 1. Its velocity has 2.5 * 0.707 =
    // 1.77 along each axis, and so the same speed of 2.5 as the straight strafes.
    const float diagonal = std::sqrt(0.5f);
    const Case cases[] = {
        {"", 0, 0, kZero},
        {"", 0, 0.15f, kForward * 0.48f},
        {"", 0, 0.5f, kForward * 1.6f},
        {"", 0, 0.7f, kForward * 2.76f},
        {"", 0, 1, kForward * 4.5f},
        {"", 0, 3, kForward * 7.f},
        {"Sprint", 0, 1, kForward * 7.f},
        {"Crouch", 0, 1, kForward * 1.2f},
        {"Strafe", 0, 1, kForward * 2.5f},
        {"Strafe", 0, -1, kBack * 2.5f},
        {"Strafe", 1, 0, kRight * 2.5f},
        {"Strafe", -1, 0, kLeft * 2.5f},
        {"Strafe", diagonal, -diagonal, Vec3{1, 0, -1} * (2.5f * diagonal)},
    };
    constexpr int kFrames = 200;
    constexpr float kTouching = 0.004f;  // metres
    for (const auto& [flag, sideways, forward, velocity] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", flag.Text(), sideways, forward));
        Begin(flag, sideways, forward);
        // Lets the blend from the rebound state settle, so that only the steady gait is measured.
        game.Wait(1.5f);
        const Vec3 start = person.Position();
        float slid = 0;
        float lowest = 0;
        int contacts = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            const auto before = Soles();
            game.RunFrames();
            const auto after = Soles();
            for (std::size_t i = 0; i < after.size(); ++i) {
                lowest = std::min(lowest, after[i].y);
                // A point counts as planted only if it is on the ground both before and after the
                // frame. A foot that is just landing or lifting may move.
                if (before[i].y > kTouching || after[i].y > kTouching) continue;
                slid += Distance(Flat(before[i]), Flat(after[i]));
                ++contacts;
            }
        }
        // The distance covered over the time taken is the mean velocity, which must match the
        // speed that the game expects for this input.
        EXPECT_LT(Distance((person.Position() - start) / (kFrames * time::Step()), velocity), 0.03f);
        // More than 50 contacts are needed, as the mean below would otherwise rest on a few frames
        // or divide by zero.
        ASSERT_GT(contacts, kFrames / 4);
        // Sliding distance over contact time is the speed at which planted feet slip. The limit
        // grows with the gait: 0.01 when standing, 0.145 at 4.5 metres per second.
        EXPECT_LT(slid / (static_cast<float>(contacts) * time::Step()), 0.01f + 0.03f * Length(velocity));
        EXPECT_GT(lowest, -0.01f);
    }
}

TEST_F(HumanoidAnimation, AJumpGlidesClingsLandsAndSwims) {
    Begin("UseSuperheroLandings", 0, 0);
    animator.SetBool("OnGround", false);
    Expect("Air");
    animator.SetBool("Gliding", true);
    Expect("Glide");
    animator.SetBool("Gliding", false);
    animator.SetBool("NearWall", true);
    Expect("WallClimb");
    game.Wait(0.5f);
    // Without forward input, a person who clings to the wall slips down slowly instead of hanging
    // still.
    EXPECT_NEAR(animator.RootVelocity().y, -0.05f, 1e-3);
    animator.SetFloat("Forward", 1);
    game.RunFrames();
    EXPECT_NEAR(animator.RootVelocity().y, 2.5f, 1e-2);

    animator.SetBool("NearWall", false);
    Expect("Air");
    // The falling speed and the contact change within one frame, so the landing is chosen with
    // both known. It must start within 0.1 seconds and then end in Grounded without further input.
    animator.SetFloat("Jump", -12);
    animator.SetBool("OnGround", true);
    Expect("HeroLand", 0.1f);
    Expect("Grounded");

    animator.SetBool("IsOnWater", true);
    // Forward is still 1 from the climb, so the person swims ahead.
    game.Wait(0.5f);
    EXPECT_NEAR(animator.RootVelocity().z, 2.5f, 1e-2);
    EXPECT_GT(bones[kHead]->Position().y - person.Position().y, 1.6f);
    animator.SetBool("IsOnWater", false);
    Expect("Grounded");

    animator.SetBool("Crouch", true);
    Expect("Crouch");
    animator.SetBool("Crouch", false);
    Expect("Grounded");
    // The whole sequence must cause a single request to stand up, and no event of a climb.
    EXPECT_THAT(events.heard, ElementsAre("stand"));
}

TEST_F(HumanoidAnimation, OnlyDeathInterruptsAVaultAndOnlyAResetEndsDeath) {
    animator.SetTrigger("ClimbMedium");
    game.Wait(0.4f);
    // The trigger comes in the middle of the vault and has to wait: by the time RopeDrag is
    // reached, the climb has already reported its end.
    animator.SetTrigger("ShootRopeDrag");
    Expect("RopeDrag", 1);
    EXPECT_THAT(events.heard, ElementsAre("start", "end"));

    animator.SetTrigger("ClimbLow");
    Expect("VaultLow");
    animator.SetTrigger("RopeFail");
    for (int frame = 0; frame < 100; ++frame) {
        // Die is set again in every frame. If that restarted the death, the body would never get
        // down, and the head would stay above the height checked below.
        animator.SetTrigger("Die");
        game.RunFrames();
    }
    EXPECT_EQ(State(), "Death");
    EXPECT_LT(bones[kHead]->Position().y, 0.2f);
    // The vault that death cut short has added nothing to the two events of the first one.
    EXPECT_EQ(events.heard.size(), 2u);

    // A trigger left over from the loop could bring death back as soon as the reset has ended it.
    animator.ClearTrigger("Die");
    animator.SetTrigger("Reset");
    Expect("Grounded");
}

TEST_F(HumanoidAnimation, EveryBlowStartsAtOnceReachesOutInItsWindowAndEndsInTheGuard) {
    ASSERT_EQ(MeleeMoves().size(), 19u);
    for (const auto& [code, grip, striker, clip] : MeleeMoves()) {
        SCOPED_TRACE(clip.Name().Text());
        Begin("DoMelee", 0, 0);
        animator.SetBool("Strafe", true);
        animator.SetInt("Melee", code);
        // Fists and weapons have separate speed parameters, and only the one for this grip affects
        // the blow's duration.
        animator.SetFloat(grip == MeleeGrip::Fists ? Symbol{"FistsAttackSpeed"} : Symbol{"MeleeWeaponAttackSpeed"},
                          1.25f);
        game.RunFrames();
        // The code is there for one frame only, so that the blow is not chosen again when it ends.
        animator.SetInt("Melee", -1);

        float reach = 0;
        float reachedAt = 0;
        const float began = time::Now();
        // The condition is evaluated as the frames pass, so it also serves to follow the striking
        // bone and to note when it was farthest ahead.
        const float seconds = game.WaitUntil([&] {
            const Vec3 at = bones[striker]->Position();
            // Only a reach close to the middle counts, since a limb swung out to the side would
            // miss an opponent in front.
            if (std::abs(at.x) < 0.35f && at.z > reach) {
                reach = at.z;
                reachedAt = time::Now() - began;
            }
            return State() == "Guard";
        });
        // At a rate of 1.25, a clip of 1 second must be over after 0.8.
        EXPECT_NEAR(seconds, clip.Seconds() / 1.25f, 0.05f);
        EXPECT_GT(reach, 0.62f);
        // The farthest point must not come in the first fifth of the blow, which leaves time for a
        // wind-up.
        EXPECT_GT(reachedAt, seconds / 5);
    }
}

TEST_F(HumanoidAnimation, EveryGunPointsAheadInBothHandsWhileTheLegsStrafe) {
    for (const GunHold& hold : kGunHolds) {
        SCOPED_TRACE(hold.name);
        Begin("Strafe", -1, 0);
        animator.SetInt("RangedWeaponType", hold.lastType);
        game.Wait(0.5f);
        // The grip is given relative to the hand, so this is where a gun in the right hand would
        // be and how it would point.
        const Pose gun = bones[kRightHand]->WorldPose() * kGrip;
        EXPECT_LT(AngleBetween(gun.rotation * kForward, kForward), 1);
        // The support point is given in the gun's own space. Applying the gun's pose brings it
        // into the world, where the left hand's grip must meet it within 0.02.
        EXPECT_LT(Distance((bones[kLeftHand]->WorldPose() * kGrip).position, gun.Apply(hold.support)), 0.02f);

        // The states of the second layer are named after the action and the hold together, so the
        // right action with another gun's pose fails too.
        const auto expectAfter = [&](Symbol flag, bool value, const std::string& state) {
            animator.SetBool(flag, value);
            game.Wait(0.5f);
            EXPECT_EQ(State(1), state + hold.name);
        };
        expectAfter("RangedWeaponShoot", true, "Shoot");
        // The shooting state asks the controller to fire, which no attack was asked of here, and plays at the rate of
        // a weapon that these empty hands do not hold.
        EXPECT_GT(game.TakeError("Unsupported attack method!"), 0);
        EXPECT_GT(game.TakeError("Used an empty Ref<KavoGame::Weapon::Weapon>"), 0);
        expectAfter("RangedWeaponShoot", false, "Aim");
        expectAfter("RangedWeaponRecharge", true, "Reload");
        // With no ranged weapon, the layer must fall back to its empty state and leave the arms to
        // the body's own motion.
        animator.SetInt("RangedWeaponType", -1);
        game.Wait(0.5f);
        EXPECT_EQ(State(1), "Empty");
    }
}

}  // namespace
