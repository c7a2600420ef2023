/*
 * Puts movement, climbing, tween, rope, collision guard, sensor and arm joint components into a
 * simulated scene and checks where things end up. The Humanoid tests share a fixture that builds a
 * walker, a hero and the ground: a test changes the puppet's input, lets simulated time pass, then
 * reads the body. The others open their own Sandbox and place what they need by hand. Waits and
 * distances are worked out together, so changing a speed, height or duration usually means
 * changing the wait beside it.
 */
#include <gmock/gmock.h>

#include "content/art/people/skeleton.h"
#include "content/templates/humanoid_body.h"
#include "content/templates/managers.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/render/line_renderer.h"
#include "game/character/locomotion/climbing_sensors.h"
#include "game/character/locomotion/dont_go_through_things.h"
#include "game/character/locomotion/real_fixed_joint.h"
#include "game/character/locomotion/tweener.h"
#include "game/character/rope/rope.h"
#include "game/character/sensors/character_sensor.h"
#include "game/mission/damage/roles.h"
#include "game/mission/hero/player_controller.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using namespace KavoGame::Character::CharacterController;
using AnimState = AnimationController::AnimState;

// Takes two opposite corners, puts the object at their middle and gives the collider their
// difference as its size. The ground from y = -1 to y = 0 is thus centred at -0.5 and 1 thick. The
// returned collider can be made a trigger, or lead to its object through Self().
BoxCollider& AddBox(Vec3 min, Vec3 max) {
    return CreateObject("Box", (min + max) / 2.f).Add<BoxCollider>(max - min);
}

/// Hands its humanoid the same request each step, as an NPC's mind would.
struct Puppet final : Component {
    // Dereferences body, which Build assigns only after Add<Puppet>() has returned, so this counts
    // on being called later than that.
    void OnCreate() override { body->Initialization(); }
    void OnStep() override { body->Move(input); }

    Ref<AnimationController> body;
    // The input stays in force until a test changes it. Assigning a whole new Input also drops
    // this lookPos, while setting one member keeps it.
    AnimationController::Input input{.lookPos = {0.f, 0.f, 1000.f}};
};

/// Somebody who is not the player, on a field, under a hero that stands by in the robot form.
struct Humanoid : testing::Test {
    void Build() {
        // Every humanoid moves as the hero's form says, so the scene needs one, which does nothing itself.
        hero = CreateObject("Hero").SetActive(false).Add<game::PlayerController>();
        hero->speedSprint = 1.f;
        game::PlayerController::instance = hero;
        // The top of the ground is y = 0, from which the tests measure their heights.
        AddBox({-200.f, -1.f, -200.f}, {200.f, 0.f, 200.f});
        Place(content::templates::Pools());
        Place(content::templates::PointSounds());
        root = CreateObject("Walker");
        Object& model = root->AddChild("Model");
        content::people::AddSkeleton(model);
        model.Add<Animator>(nullptr, content::people::HumanSkeleton());
        body = content::AddHumanoidBody(*root, model);
        puppet = root->Add<Puppet>();
        puppet->body = body;
    }

    Ref<Object> root;
    Ref<game::PlayerController> hero;
    Ref<AnimationController> body;
    Ref<Puppet> puppet;
    // Declared last because the lambda writes to the members above: they are constructed before
    // the sandbox and destroyed after it.
    Sandbox game{[this] { Build(); }};
};

TEST_F(Humanoid, TurnsToWhereItIsSentAndStaysDeadUntilItIsReset) {
    puppet->input.camMove = kLeft;
    game.Wait(2.f);
    EXPECT_EQ(root->GetAllInChildren<Animator>().size(), 1u);
    EXPECT_NEAR(root->Get<Body>()->Velocity().x, -4.5f, 0.1f);

    puppet->input.die = true;
    game.Wait(1.f);
    // Replaces the whole input, so die is no longer requested. The body has to stay dead by its
    // own state, and a jump must not wake it.
    puppet->input = {.jump = true};
    game.Wait(1.f);
    EXPECT_EQ(body->animState, AnimState::Death);
    EXPECT_EQ(body->MainAnimator->Current().name, Symbol{"Death"});
    EXPECT_LT(root->Get<Body>()->Speed(), 0.01f);

    puppet->input = {.reset = true};
    game.Wait(1.f);
    EXPECT_EQ(body->animState, AnimState::Move);
    EXPECT_EQ(body->MainAnimator->Current().name, Symbol{"Grounded"});
}

TEST_F(Humanoid, FallsThroughTriggersWithoutGlidingAndReportsOneLanding) {
    std::vector<float> landings;
    body->OnFallImpactCallback = [&](float speed) { landings.push_back(speed); };
    AddBox({-5.f, 10.f, -5.f}, {5.f, 11.f, 5.f}).SetTrigger(true);
    // A fall of 21 at about 9.8 per second squared takes some 2.07 s and ends at about 20.3 per
    // second. After 1.7 s the walker has dropped about 14 and is below the trigger, which ends at
    // y = 10, but still in the air; after 2.7 s it has landed.
    root->SetPosition({0.f, 21.f, 0.f});
    game.Wait(1.7f);
    EXPECT_FALSE(body->gliding());
    game.Wait(1.f);
    // Exactly one element: neither the trigger on the way nor a second contact with the ground may
    // report an impact.
    EXPECT_THAT(landings, testing::ElementsAre(testing::FloatNear(20.f, 0.5f)));
    EXPECT_LT(Length(root->Position()), 0.02f);
}

TEST_F(Humanoid, ComesAllTheWayDownWhenItLandsFacingAWall) {
    // The wall's near face is only 0.4 ahead of the walker's middle, so the body comes down right
    // beside it and must not be left hanging there.
    AddBox({-5.f, 0.f, 0.4f}, {5.f, 10.f, 5.f});
    root->SetPosition({0.f, 3.f, 0.f});
    game.Wait(2.f);
    EXPECT_NEAR(root->Position().y, 0.f, 0.02f);
}

TEST_F(Humanoid, IgnoresTheVaultsEventsWhileTheHeroIsAnEagle) {
    hero->playerEnum = game::PlayerEnum::Eagle;
    // At 0.9 high this is a low obstacle, as the Obstacles test below has it, and it begins 2
    // ahead of the walker.
    AddBox({-1.f, 0.f, 2.f}, {1.f, 0.9f, 40.f});
    puppet->input.jump = true;
    game.WaitUntil([&] { return body->animState == AnimState::Obstacle; }, 1.f);
    // Jump is let go once the vault has begun, so that the puppet does not ask for another one at
    // each step.
    puppet->input.jump = false;
    game.Wait(1.5f);
    // Neither lifted nor without its collider, and the vault does not end.
    EXPECT_EQ(body->animState, AnimState::Obstacle);
    EXPECT_TRUE(root->Get<Collider>()->IsEnabled());
    EXPECT_LT(root->Position().y, 0.1f);
}

TEST_F(Humanoid, PinsAHandAndLooksAtItsTarget) {
    body->IkMerarig.RightHand = CreateObject("Handle", {0.3f, 1.3f, 0.35f});
    // The sight is as far to the left as it is ahead, hence the flat direction (-1, 0, 1) that the
    // head is compared with.
    body->lookTarget = CreateObject("Sight", {-10.f, 1.6f, 10.f});
    // Unarmed, it looks with its idle weights: these turn the head all the way.
    body->advancedSettings.IdlelookAtWeights = body->advancedSettings.AimlookAtWeights;
    game.Wait(0.5f);
    EXPECT_LT(Distance(root->FindInTree("rightHand")->Position(), body->IkMerarig.RightHand->Position()), 0.01f);
    EXPECT_LT(AngleBetween(Flat(root->FindInTree("head")->Forward()), Vec3{-1.f, 0.f, 1.f}), 15.f);
}

// Each case gets a Sandbox of its own, so no box is left over for the next one. The search starts
// at the origin and looks forward, and the boxes' near faces are at z = 2.
TEST(Obstacles, OnlyASteepSolidFaceWithRoomOnTopCounts) {
    struct Case {
        const char* what;
        std::function<void()> build;
        ObstacleType type;
    };
    // The footprint is the same for each case, so only the height, or what a case does to the
    // returned collider, can change the answer.
    const auto box = [](float height) -> BoxCollider& { return AddBox({-1.f, 0.f, 2.f}, {1.f, height, 4.f}); };
    const Case cases[] = {
        {"low", [&] { box(0.9f); }, ObstacleType::ObstacleLow},
        {"medium", [&] { box(1.2f); }, ObstacleType::ObstacleMedium},
        {"high", [&] { box(2.f); }, ObstacleType::ObstacleHigh},
        {"a wall", [&] { box(8.f); }, ObstacleType::None},
        {"a trigger", [&] { box(0.9f).SetTrigger(true); }, ObstacleType::None},
        {"a slope", [&] { box(0.9f).Self().SetRotation(Euler(20.f, 0.f, 0.f)); }, ObstacleType::None},
        {"under a roof",
         [&] {
             // The box ends at 0.9 and the slab above begins at 2.8. The 1.9 between them is too
             // little room, though the box alone would be a low obstacle.
             box(0.9f), AddBox({-1.f, 2.8f, 2.f}, {1.f, 9.f, 4.f});
         },
         ObstacleType::None},
    };
    for (const Case& each : cases) {
        Sandbox game{each.build};
        game.RunFrames();
        EXPECT_EQ(ObstacleHelper::FindObstacle(kZero, kForward, 3.f, 3.f, LayerMask::All()).Type, each.type)
            << each.what;
    }
}

// The allowance is spent over the sensor's whole use and is not refilled when the wall is seen
// again: 4 held checks, one real sighting, then only 6 more of the next 20.
TEST(ClimbingSensors, ALostWallIsHeldForTenChecksInAll) {
    Sandbox game;
    game.RunFrames();
    Object& climber = CreateObject("Climber");
    auto& sensors = climber.Add<game::ClimbingSensors>();
    sensors.TopPoint = climber.AddChild("Top", kUp * 1.5f);
    sensors.BottomPoint = climber.AddChild("Bottom", kUp * 0.5f);
    sensors.playerTransform = climber;
    sensors.HookLayerMask = LayerMask::All();
    AddBox({-1.f, 0.f, 0.5f}, {1.f, 5.f, 1.f});
    // Moves the climber to a height, runs that many checks and counts those that report a wall.
    const auto checksWithAWall = [&](float height, int checks) {
        climber.SetPosition(kUp * height);
        int found = 0;
        while (checks-- > 0) found += sensors.CheckWall().hasWall;
        return found;
    };

    // At height 4 the top point is at 5.5, over the wall's upper edge at 5, while the bottom point
    // at 4.5 still faces it. That is no wall to hang on, but an edge to climb over.
    EXPECT_EQ(checksWithAWall(4.f, 1), 0);
    EXPECT_TRUE(sensors.CheckWall().shouldClimbToTop);
    EXPECT_EQ(checksWithAWall(0.f, 1), 1);
    // At height 9 both points are above the wall, so a reported wall can only be a held one.
    EXPECT_EQ(checksWithAWall(9.f, 4), 4);
    EXPECT_EQ(checksWithAWall(0.f, 1), 1);
    EXPECT_EQ(checksWithAWall(9.f, 20), 6);
}

TEST(Tweener, ArrivesOnTimeAndOutlivesItsObject) {
    Sandbox game;
    game.RunFrames();
    Object& moved = CreateObject("Moved");
    Object& doomed = CreateObject("Doomed");
    int finished = 0;
    Tweener::Instance().MoveTo(moved, kRight * 10.f, 0.19f, [&] { ++finished; });
    Tweener::Instance().RotateTo(moved, Euler(0.f, 90.f, 0.f), 0.f);
    Tweener::Instance().MoveTo(doomed, kUp, 0.1f, [&] { ++finished; });
    // Destroyed while its tween is under way. The callback still has to run, which the final count
    // of 2 checks.
    Destroy(doomed);

    game.RunFrames();
    EXPECT_TRUE(Near(moved.Forward(), kRight));
    // One frame of 0.02 s out of 0.19 s covers 10 * 0.02 / 0.19 = 1.05.
    EXPECT_NEAR(moved.Position().x, 1.05f, 0.01f);
    game.RunFrames(9);
    // Ten frames make 0.2 s, past the 0.19 s asked for. The position is compared exactly, as the
    // last step must land on the target and not run on to 10.5.
    EXPECT_EQ(moved.Position(), kRight * 10.f);
    game.RunFrames(5);
    EXPECT_EQ(finished, 2);
}

TEST(Rope, UncoilsStraightensFollowsAndVanishes) {
    Sandbox game;
    game.RunFrames();
    Object& object = CreateObject("Rope");
    const LineRenderer& line = object.Add<LineRenderer>();
    auto& rope = object.Add<RopeNamespace::Rope>();
    rope.HookPlaceholder = CreateObject("Hand", kUp);

    // The target is 0.9 from the hand, too near for a rope to appear.
    rope.ShootTarget({0.f, 1.f, 0.9f}, 0.2f, 0.2f);
    EXPECT_FALSE(rope.RopeEnabled());

    Object& crate = CreateObject("Crate", {30.f, 0.f, 0.f});
    rope.ShootMovingTarget(crate, kUp, 0.2f, 0.2f);
    // An ASSERT, because the next check indexes the points.
    ASSERT_EQ(line.points.size(), 202u);
    EXPECT_NEAR(Length(Vec2{line.points[1]}), 0.1f, 0.001f);
    // The two 0.2 s arguments add up to 0.4 s, so by now the rope is straight and has only its two
    // ends.
    game.Wait(0.44f);
    crate.SetPosition({20.f, 0.f, 5.f});
    game.RunFrames(3);
    ASSERT_EQ(line.points.size(), 2u);
    // The line's points are local to the rope's object. In the world the end is the crate's new
    // place plus the kUp offset given with the shot.
    EXPECT_LT(Distance(object.PointToWorld(line.points[1]), Vec3{20.f, 1.f, 5.f}), 0.001f);
    rope.Decrease();
    game.Wait(0.14f);
    EXPECT_FALSE(rope.RopeEnabled());

    rope.ShootFail(kForward, 100.f, 0.2f, 0.2f);
    EXPECT_NEAR(line.points.back().z, 100.f, 0.001f);
    // A failed shot also lasts 0.4 s: the rope is still there at 0.38 s and gone at 0.46 s.
    game.Wait(0.38f);
    EXPECT_TRUE(rope.RopeEnabled());
    game.Wait(0.08f);
    EXPECT_FALSE(rope.RopeEnabled());
}

// Serves two tests: one counts the trigger entries, the other follows whether a sensor has taken
// notice.
struct Visitors final : Component, game::IHuman {
    void OnTriggerEnter(Collider&) override { ++entered; }
    void Attacked() override {}
    void DoSensor() override { sensed = true; }
    void EndSensor() override { sensed = false; }

    int entered = 0;
    bool sensed = false;
};

TEST(DontGoThroughThings, PullsBackToTheWallUnlessItWasSwitchedOff) {
    Sandbox game;
    game.RunFrames();
    const Visitors& gate = AddBox({-5.f, -5.f, 2.f}, {5.f, 5.f, 2.1f}).SetTrigger(true).Self().Add<Visitors>();
    AddBox({-5.f, -5.f, 5.f}, {5.f, 5.f, 5.1f});
    Object& ball = CreateObject("Ball");
    Body& body = ball.Add<Body>().SetGravity(false).SetInterpolated(false);
    ball.Add<SphereCollider>(0.3f);
    auto& guard = ball.Add<game::DontGoThroughThings>();

    // Jumps over both the trigger at z = 2 and the wall at z = 5 in one move, so there is no step
    // at which the ball touches either.
    ball.SetPosition(kForward * 10.f);
    body.SetVelocity(kRight * 40.f);
    game.RunFrames();
    // The wall's face is at 5 and the ball's radius is 0.3, so it is put back just about touching,
    // near 4.7. Its speed of 40 is cut to 5 at most, and the trigger it skipped hears of it once.
    EXPECT_NEAR(ball.Position().z, 4.72f, 0.03f);
    EXPECT_LE(body.Speed(), 5.01f);
    EXPECT_EQ(gate.entered, 1);

    // While switched off the guard ignores the move, and once on again it must start from the new
    // place, not sweep back to where it last looked.
    guard.SetEnabled(false);
    ball.SetPosition(kForward * 10.f);
    guard.SetEnabled(true);
    game.RunFrames();
    EXPECT_NEAR(ball.Position().z, 10.f, 0.1f);
}

TEST(CharacterSensor, TellsAWalkerWhileItIsNear) {
    Sandbox game;
    game.RunFrames();
    Object& sensor = CreateObject("Sensor");
    sensor.Add<SphereCollider>(1.f).SetTrigger(true);
    sensor.Add<KavoGame::Character::CharacterSensor>();
    Object& walker = AddBox(kZero, kOne).Self();
    const Visitors& told = walker.Add<Visitors>();
    game.RunFrames(2);
    EXPECT_TRUE(told.sensed);
    // The box is 1 wide, so its near side is now at 4.5, well outside the sensor's radius of 1.
    walker.SetPosition(kRight * 5.f);
    game.RunFrames(2);
    EXPECT_FALSE(told.sensed);
}

TEST(RealFixedJoint, ReachesForItsTargetAsFarAsItsTransitionSays) {
    Sandbox game;
    game.RunFrames();
    Object& shoulder = CreateObject("UpperArm");
    auto& joint = shoulder.Add<KavoGame::GlobalComponent::RealFixedJoint>();
    joint.Forearm = shoulder.AddChild("Forearm", kRight * 0.3f);
    joint.Hand = joint.Forearm->AddChild("Hand", kRight * 0.3f);
    // About 0.37 from the shoulder, within the arm's full reach of 0.3 + 0.3, so the hand can get
    // there exactly.
    joint.Target = CreateObject("Target", {0.1f, 0.2f, 0.3f});
    joint.RooTransform = CreateObject("Root");
    joint.ForearmOfsetRotation = joint.HandOfsetRotation = kZero;
    joint.elbowAngle = 40.f;

    joint.Transition = 0.f;
    game.RunFrames();
    EXPECT_LT(Distance(joint.Hand->Position(), kRight * 0.6f), 0.001f);
    // Anything above 1 has to count as the whole way: the hand stops on the target and does not
    // overshoot it.
    joint.Transition = 5.f;
    game.RunFrames();
    EXPECT_LT(Distance(joint.Hand->Position(), joint.Target->Position()), 0.001f);
    EXPECT_TRUE(Near(joint.RooTransform->Rotation(), kNoRotation));
}

}  // namespace
