/*
 * Runs animators on a small puppet and reads the outcome from the scene: bone yaws, the width of a
 * bar, the figure's position and the messages that clips and behaviours send. The fixture supplies
 * the figure with its model, bar and witness, and each test describes a state machine, then
 * alternates between changing parameters and running frames. A frame lasts 0.02 s, so 50 frames
 * make a second, and the expected values follow from such counts. Notes pile up in the witness
 * until a test takes them.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/clip_player.h"
#include "engine/animation/state_machine.h"
#include "engine/scene/scene.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Indices into the puppet's bone list, so both must keep the same order. The enum is unscoped
// because bones and parents are passed as plain int, with -1 for none.
enum { kRoot, kTrunk, kHead, kUpper, kLower, kHand };

// Bone places are given in the model's space, not relative to the parent: the hand rests at height
// 1. Both halves of the arm are 0.5 long, which the reaching test relies on. The anatomy names one
// limb only, the arm that ends in the hand.
Asset<const Skeleton> Puppet() {
    return Cached([] {
        return std::make_shared<const Skeleton>(std::vector<Skeleton::Bone>{{"root", -1, {0, 1, 0}},
                                                                            {"trunk", kRoot, {0, 1.2f, 0}},
                                                                            {"head", kTrunk, {0, 2, 0}},
                                                                            {"upper", kTrunk, {0, 2, 0}},
                                                                            {"lower", kUpper, {0, 1.5f, 0}},
                                                                            {"hand", kLower, {0, 1, 0}}},
                                                Anatomy{{kHand, -1, -1, -1}, {kTrunk}, {kHead}});
    });
}

Posture Turned(int bone, float yaw) {
    Posture posture = Puppet()->Rest();
    posture.rotations[static_cast<std::size_t>(bone)] = Euler(0, yaw, 0);
    return posture;
}

// A single key holds the pose for the whole clip and its time sets the clip's length. Looping
// keeps a state that plays it from running out.
Clip Still(int bone, float yaw, float seconds = 1.f) {
    return Clip::Keyed("Still", Puppet(), {{seconds, Turned(bone, yaw)}}).Looping();
}

// Drives the x scale of the child called "bar", which the fixture adds to the figure.
const Property kWidth{"width", [](Object& object, float value) { object.SetLocalScale({value, 1, 1}); }, "bar"};

/// Stands in for game code: writes down messages, and runs the test's code in the animator's hooks.
class Witness : public Component {
public:
    Witness() { Listen("Note", &Witness::Note); }
    void Note(const std::string& text) {
        // Written down before the hook runs, so a note is kept even when the hook takes the
        // animator's machine away.
        notes.push_back(text);
        if (onNote) onNote();
    }
    // Leaves the list empty, so each check covers only what came since the one before.
    std::vector<std::string> Take() { return std::exchange(notes, {}); }

    std::function<void()> onNote;
    // Called without a check for emptiness, unlike onNote, so it needs a function that does
    // nothing as its default.
    std::function<void()> onIk = [] {};

private:
    void OnInverseKinematics(int) override { onIk(); }
    std::vector<std::string> notes;
};

// Counts its own entries, which tells separate instances apart: one instance shared by two
// animators would announce "enter 2" to the second.
class Announcer final : public StateBehaviour {
    void OnEnter(Animator& animator) override { animator.Self().Send("Note", fmt::format("enter {}", ++visits)); }
    void OnUpdate(Animator& animator) override { animator.Self().Send("Note", "update"); }
    void OnExit(Animator& animator) override { animator.Self().Send("Note", "exit"); }
    int visits = 0;
};

// Members are initialised in the order of their declaration: the sandbox has to exist before the
// objects are created, and the figure before the model and witness that are added to it.
class Animation : public testing::Test {
protected:
    Animation() {
        Puppet()->BuildUnder(model);
        figure.AddChild("bar");
    }
    // Hands the callback both the machine and its base layer, since most descriptions need just
    // the layer. The machine is complete before the animator is added, so a description that
    // throws adds none.
    Animator& Play(const std::function<void(StateMachine&, StateLayer&)>& describe) {
        return figure.Add<Animator>(StateMachine::Define([&](StateMachine& m) { describe(m, m.Base()); }));
    }
    // Reads the world rotation, so a bone includes the turns of its parents. The difference from 0
    // brings the angle into a signed range, so that 300 reads as -60.
    float Yaw(std::string_view bone) { return AngleDifference(0, EulerAngles(model.FindInTree(bone)->Rotation()).y); }
    float Width() { return figure.FindChild("bar")->LocalScale().x; }

    Sandbox game;
    Object& figure = CreateObject("figure");
    Object& model = figure.AddChild("model");
    Witness& witness = figure.Add<Witness>();
};

TEST_F(Animation, KeysAreEasedAndTheLastIsHeldWhileThePhaseRunsOn) {
    Animator& animator = Play([](StateMachine&, StateLayer& layer) {
        layer.Add("Turn", Clip::Keyed("Turn", Puppet(), {{0, Turned(kRoot, 0)}, {2, Turned(kRoot, 80), Ease::InQuad}}));
    });
    // One second is half of the turn, and easing in by the square gives 0.5 * 0.5 * 80 = 20.
    game.RunFrames(50);
    EXPECT_NEAR(Yaw("root"), 20, 0.1);
    game.RunFrames(100);
    EXPECT_NEAR(Yaw("root"), 80, 0.01);
    // Three seconds of a clip of 2 s: the phase counts on past 1 although the pose stays at the
    // last key.
    EXPECT_NEAR(animator.Current().phase, 1.5, 1e-4);
    EXPECT_EQ(animator.Current().clipLength, 2);
}

TEST_F(Animation, TheSourceIsCurrentDuringAFadeAndAnInterruptionDoesNotJump) {
    Animator& animator = Play([](StateMachine& machine, StateLayer& layer) {
        machine.Ints({"Go"});
        layer.Add("A", Still(kRoot, 0)).Tagged("Calm").To("B", Is("Go", 1), 0.4f);
        layer.Add("B", Still(kRoot, 60)).To("C", Is("Go", 2), 0.4f);
        layer.Add("C", Still(kRoot, -60));
    });
    animator.SetInt("Go", 1);
    // Ten frames are 0.2 s, half of the fade, hence halfway from 0 to 60 while A still counts as
    // current.
    game.RunFrames(10);
    EXPECT_EQ(animator.Current().tag, Symbol{"Calm"});
    EXPECT_NEAR(Yaw("root"), 30, 0.1);

    animator.SetInt("Go", 2);
    game.RunFrames();
    EXPECT_EQ(animator.Current().name, Symbol{"B"});
    // The new fade has to set out from the mixed pose at 30. Setting out from B's own pose would
    // show a yaw near 60.
    EXPECT_NEAR(Yaw("root"), 30, 6);
    game.RunFrames(21);
    EXPECT_EQ(animator.Current().name, Symbol{"C"});
    EXPECT_NEAR(Yaw("root"), -60, 0.01);
}

TEST_F(Animation, ATriggerWaitsUntilAStateAdmitsItAndNeverReentersItsOwnState) {
    Animator& animator = Play([](StateMachine& machine, StateLayer& layer) {
        machine.Triggers({"Wave", "Die"});
        layer.Add("Vault", Clip{"Vault", 0.5f}).YieldsOnlyTo({"Dead"}).Then("Idle", 0.1f);
        layer.Add("Idle");
        layer.Add("Wave", Clip{"Wave", 0.2f}).FromAny(On("Wave"), 0).Then("Idle", 0);
        layer.Add("Dead", Clip{"Dead", 1}).FromAny(On("Die"), 0);
    });
    animator.SetTrigger("Wave");
    // Vault lets nothing but Dead interrupt it, so the trigger is kept. Its way out begins at 0.5
    // - 0.1 = 0.4 s, and Wave follows shortly after.
    EXPECT_NEAR(game.WaitUntil([&] { return animator.Current().name == "Wave"; }), 0.44, 0.03);
    game.Wait(1);
    // The trigger was used up on entering Wave, so Idle does not wave again.
    EXPECT_EQ(animator.Current().name, Symbol{"Idle"});

    animator.Play("Vault");
    for (int frame = 0; frame < 25; ++frame) {
        animator.SetTrigger("Die");
        game.RunFrames();
    }
    EXPECT_EQ(animator.Current().name, Symbol{"Dead"});
    // Dead has run for all 25 frames, 0.5 s of its 1 s clip. Had a repeated trigger entered it
    // anew, the phase would have fallen back to 0.
    EXPECT_NEAR(animator.Current().phase, 0.5, 1e-4);
}

TEST_F(Animation, BlendsFollowTheirParameters) {
    Animator& animator = Play([](StateMachine& machine, StateLayer& layer) {
        machine.Floats({"X", "Y"}).Bools({"Far"}).Smoothed("Farness", "Far", 0.1f);
        // This blend is itself one end of the "Line" blend, so X decides how much of it shows and
        // Farness which pose it holds.
        const Motion far = Blended("Farness", {{0, Still(kRoot, 20)}, {1, Still(kRoot, 40)}});
        layer.Add("Line", Blended("X", {{0, Still(kRoot, 0)}, {1, far}}));
        layer.Add(
            "Plane",
            Blended("X", "Y", {{{0, 0}, Still(kRoot, 0)}, {{1, 0}, Still(kRoot, 20)}, {{0, 1}, Still(kRoot, -20)}}));
    });
    struct Case {
        Symbol state;
        float x, y, yaw;
    };
    // Values beyond the outermost motions count as the nearest one: X = 3 gives 20 and Y = 5 gives
    // -20. At (0.7, 0.7) the turns of 20 and -20 weigh the same and cancel out.
    for (const Case& c : {Case{"Line", -1, 0, 0},
                          {"Line", 0.5f, 0, 10},
                          {"Line", 3, 0, 20},
                          {"Plane", 0, 0, 0},
                          {"Plane", 0.5f, 0, 10},
                          {"Plane", 0, 5, -20},
                          {"Plane", 0.7f, 0.7f, 0}}) {
        // Without a fade, nothing of the previous case is left in the pose that is measured.
        animator.Play(c.state, {.fade = 0});
        animator.SetFloat("X", c.x);
        animator.SetFloat("Y", c.y);
        game.RunFrames();
        EXPECT_NEAR(Yaw("root"), c.yaw, 0.05) << c.state.Text() << ' ' << c.x << ' ' << c.y;
    }

    animator.Play("Line", {.fade = 0});
    animator.SetBool("Far", true);
    // X starts from 0.7, left by the last case. Once it is past 1, only the nested blend shows, so
    // the yaw below traces Farness alone on its way from 20 to 40.
    animator.DampFloat("X", 2, 0.1f, 0.1f);
    EXPECT_THAT(animator.Float("X"), testing::AllOf(testing::Gt(1), testing::Lt(1.8f)));
    game.RunFrames(2);
    EXPECT_THAT(Yaw("root"), testing::AllOf(testing::Gt(21), testing::Lt(30)));
    game.Wait(1);
    EXPECT_NEAR(Yaw("root"), 40, 0.05);
}

TEST_F(Animation, AMaskedLayerKeepsItsFacingAndAnEmptyStateLetsTheBaseShow) {
    Animator& animator = Play([](StateMachine& machine, StateLayer& base) {
        machine.Bools({"Aim"});
        base.Add("Swing", Still(kRoot, 30));
        StateLayer& upper = machine.AddLayer("trunk");
        upper.Add("Empty").To("Aim", On("Aim"), 0.2f);
        upper.Add("Aim", Still(kTrunk, -10));
    });
    game.RunFrames();
    EXPECT_NEAR(Yaw("head"), 30, 0.01);
    animator.SetBool("Aim", true);
    game.RunFrames(5);
    // After 0.1 s of the 0.2 s fade the head is halfway between 30 from the base and -10 from the
    // upper layer.
    EXPECT_NEAR(Yaw("head"), 10, 0.1);
    game.RunFrames(6);
    // The layer's pose keeps its own facing. Added to the root's turn of 30, it would leave the
    // head at 20 instead.
    EXPECT_NEAR(Yaw("head"), -10, 0.01);
    EXPECT_NEAR(Yaw("root"), 30, 0.01);
}

TEST_F(Animation, EventsComeOnceACycleInOrderAndNotFromAStateThatWasCutShort) {
    Animator& animator = Play([](StateMachine& machine, StateLayer& layer) {
        machine.Float("Tempo", 1);
        // Events are declared out of order on purpose of the check below: they have to come by
        // phase, not by declaration.
        const Clip loop = Clip{"Loop", 0.2f}.Looping().Event(0.75f, "Note", "late").Event(0, "Note", "first");
        layer.Add("Loop", loop.Event(0.5f, "Unheard")).SpeedFrom("Tempo");
        layer.Add("Once", Clip{"Once", 0.2f}.Event(1, "Note", "end")).Then("Rest", 0.1f);
        layer.Add("Rest");
    });
    game.RunFrames(7);
    EXPECT_THAT(witness.Take(), ElementsAre("first"));
    animator.SetFloat("Tempo", 20);
    game.RunFrames();
    // At tempo 20 one frame covers 0.4 s, two cycles, taking the phase from 0.7 to 2.7. It passes
    // 0.75, 1, 1.75 and 2, and each crossing sends its event. "Unheard" has no listener, which is
    // no error.
    EXPECT_THAT(witness.Take(), ElementsAre("late", "first", "late", "first"));

    // A disabled component still receives messages, as the note "end" shows.
    witness.SetEnabled(false);
    animator.Play("Once", {.phase = 0.25f});
    EXPECT_EQ(animator.Current().phase, 0.25f);
    game.Wait(1);
    // Loop was left at phase 2.7, just before its next "late", and sends nothing more. Once
    // reaches its end while already fading out, and its event still comes.
    EXPECT_THAT(witness.Take(), ElementsAre("end"));
}

TEST_F(Animation, AHandlerMayTakeTheMachineAway) {
    Animator& animator = Play([](StateMachine&, StateLayer& layer) {
        layer.Add("A", Still(kRoot, 50).Event(0, "Note", "one").Event(0, "Note", "two"));
    });
    witness.onNote = [&] { animator.SetMachine(nullptr); };
    game.RunFrames(2);
    // Both events are due in the same frame, so the second is delivered even though the first
    // one's handler has removed the machine.
    EXPECT_THAT(witness.Take(), ElementsAre("one", "two"));
    EXPECT_FALSE(animator.IsReady());
    EXPECT_EQ(Yaw("root"), 0);
}

TEST_F(Animation, EachAnimatorHasItsOwnBehavioursWhichStopWhenTheFadeOutBegins) {
    Animator& animator = Play([](StateMachine& machine, StateLayer& layer) {
        machine.Bools({"Done"});
        layer.Add("Act").With<Announcer>().To("Rest", On("Done"), 1);
        layer.Add("Rest");
    });
    Object& twin = CreateObject("twin");
    twin.Add<Animator>(animator.Machine());
    // Added after the animator and yet it hears "enter 1": the first state is entered when a frame
    // runs, not when the animator is added.
    Witness& other = twin.Add<Witness>();
    game.RunFrames(2);
    EXPECT_THAT(witness.Take(), ElementsAre("enter 1", "update", "update"));
    EXPECT_THAT(other.Take(), ElementsAre("enter 1", "update", "update"));

    animator.SetBool("Done", true);
    game.RunFrames(5);
    // The fade lasts 1 s and only 0.1 s has passed, so the state is still visible, but its updates
    // have already stopped.
    EXPECT_THAT(witness.Take(), ElementsAre("exit"));
}

TEST_F(Animation, RootMotionMovesTheObjectUnlessAHookTakesOver) {
    Animator& animator =
        Play([](StateMachine&, StateLayer& layer) { layer.Add("Walk", Still(kRoot, 0).Moving(kForward * 2.f)); });
    figure.SetRotation(Euler(0, 90, 0));
    model.SetLocalScale(kOne * 0.5f);
    game.RunFrames(50);
    // Facing 90 degrees turns forward into +x, and the model's scale halves the stride: 2 m/s *
    // 0.5 * 1 s = 1 m.
    EXPECT_NEAR(figure.Position().x, 1, 1e-3);
    animator.SetAppliesRootMotion(false);
    game.RunFrames(10);
    EXPECT_NEAR(figure.Position().x, 1, 1e-3);

    struct Driver final : Component {
        Vec3 offered;
        Quat facing;
        void OnRootMotion() override {
            // Turned before the delta is read, so the delta has to follow the current facing.
            // Otherwise the first frame's 0.02 m would go along x and the sum below would fall
            // short of -1.
            Self().SetRotation(Euler(0, 180, 0));
            offered += Self().Get<Animator>()->RootDelta();
            facing = Self().Get<Animator>()->RootRotation();
        }
    };
    Driver& driver = figure.Add<Driver>();
    game.RunFrames(50);
    EXPECT_NEAR(figure.Position().x, 1, 1e-3);
    EXPECT_NEAR(driver.offered.z, -1, 1e-3);
    EXPECT_TRUE(Near(driver.facing, Euler(0, 180, 0)));
}

TEST_F(Animation, ARebindFindsAMovedModelAndRestartsAsDeactivationDoes) {
    Animator& first = Play([](StateMachine& machine, StateLayer& layer) {
        machine.Bool("Alive", true);
        layer.Add("Stand", Still(kRoot, 25)).To("Lie", Off("Alive"), 0);
        layer.Add("Lie", Still(kRoot, 70));
    });
    Object& heir = CreateObject("heir");
    Animator& second = heir.Add<Animator>(first.Machine());
    const auto expectRestartBy = [&](const std::function<void()>& restart) {
        second.SetBool("Alive", false);
        // Lets the second animator reach Lie, so that a yaw of 25 afterwards can only come from a
        // restart.
        game.RunFrames();
        restart();
        game.RunFrames();
        EXPECT_TRUE(second.Bool("Alive"));
        EXPECT_NEAR(Yaw("root"), 25, 0.01);
    };
    figure.SetActive(false);
    model.SetParent(heir);
    expectRestartBy([&] { second.Rebind(); });
    expectRestartBy([&] { heir.SetActive(false).SetActive(true); });

    second.SetBool("Alive", false);
    second.SetEnabled(false);
    second.SetEnabled(true);
    // Switching only the component off and on keeps the parameters, unlike deactivating its
    // object.
    EXPECT_FALSE(second.Bool("Alive"));
}

TEST_F(Animation, PropertiesFadeAndInRealTimeDoSoDuringAPause) {
    Animator& animator = Play([](StateMachine& machine, StateLayer& layer) {
        machine.Bools({"Open"});
        layer.Add("Closed", Clip{}.Hold(kWidth, 2)).To("Open", On("Open"), 0.2f);
        layer.Add("Open", Clip{}.Hold(kWidth, 4));
    });
    time::SetScale(0);
    animator.SetBool("Open", true);
    game.RunFrames(20);
    // With time stopped the fade cannot advance, however many frames run.
    EXPECT_EQ(Width(), 2);
    animator.SetRealTime(true);
    game.RunFrames(5);
    // In real time 5 frames are 0.1 s, half of the fade from 2 to 4.
    EXPECT_NEAR(Width(), 3, 0.01);
}

TEST_F(Animation, IkReachesAndLooksForOneFrameOnly) {
    Animator& animator = Play([](StateMachine&, StateLayer& layer) {
        layer.Add("Stand", Still(kRoot, 0));
        layer.Add("Faint", Still(kRoot, 0)).WithoutLooking();
    });
    const Vec3 target{0, 2, 0.6f};
    witness.onIk = [&] {
        animator.Ik()[Limb::LeftArm] = {.position = target, .positionWeight = 1, .hint = {5, 2, 0}, .hintWeight = 1};
        animator.Ik().look = {.point = Vec3{10, 2, 10}, .bodyWeight = 0.2f, .headWeight = 2.5f};
    };
    game.RunFrames();
    EXPECT_LT(Distance(animator.Bone("hand")->Position(), target), 1e-3);
    // The target is 0.6 from the shoulder, so the elbow lies 0.3 along the way and, with an upper
    // arm of 0.5, sqrt(0.25 - 0.09) = 0.4 to the side, towards the hint.
    EXPECT_LT(Distance(animator.Bone("lower")->Position(), Vec3{0.4f, 2, 0.3f}), 1e-3);
    // The point lies 45 degrees to the side. The trunk takes 0.2 of that, 9 degrees, and the head
    // the rest: its weight of 2.5 does not carry it past the point.
    EXPECT_NEAR(Yaw("trunk"), 9, 0.01);
    EXPECT_NEAR(Yaw("head"), 45, 0.01);

    animator.Play("Faint", {.fade = 0});
    game.RunFrames();
    EXPECT_NEAR(Yaw("head"), 0, 0.01);
    witness.onIk = [] {};
    game.RunFrames();
    // Goals last for one frame, so once the hook sets none the hand is back at its rest place.
    EXPECT_LT(Distance(animator.Bone("hand")->Position(), kUp), 1e-4);
}

TEST_F(Animation, BadNamesAndNumbersAreReported) {
    Animator& animator = Play([](StateMachine& machine, StateLayer& layer) {
        machine.Floats({"Speed"});
        layer.Add("Idle");
    });
    animator.SetFloat("Sped", 1);
    animator.SetBool("Speed", true);
    animator.SetFloat("Speed", NAN);
    animator.Play("Dance");
    animator.Play("Idle", {.layer = 1});
    for (const char* part :
         {"float parameter \"Sped\"", "bool parameter", "not finite", "state \"Dance\"", "layer 1"}) {
        // Taking an error also counts it, so each bad call must be reported exactly once.
        EXPECT_EQ(game.TakeError(part), 1) << part;
    }
    EXPECT_EQ(animator.Float("Speed"), 0);
    EXPECT_THROW(Play([](StateMachine&, StateLayer& layer) { layer.Add("A").Then("B"); }), std::invalid_argument);
    EXPECT_THROW(Play([](StateMachine&, StateLayer& layer) { layer.Add("A").To("A", On("X")); }),
                 std::invalid_argument);
}

TEST_F(Animation, TheClipPlayerFadesQueuesAndStaysAtAnEnd) {
    const Clip grow = Clip{"Grow", 1}.Drive(kWidth, {{0, 0}, {1, 10, Ease::Linear}}).Event(1, "Note", "grown");
    ClipPlayer& player = figure.Add<ClipPlayer>(std::vector{grow, Clip{"Thin", 1}.Hold(kWidth, 1).Looping()});
    // Nothing is playing yet, so the first queued clip starts at once and the second waits for its
    // end.
    player.Queue("Grow");
    player.Queue("Thin");
    game.RunFrames(25);
    EXPECT_NEAR(Width(), 5, 1e-3);
    game.RunFrames(100);
    EXPECT_TRUE(player.IsPlaying("Thin"));
    EXPECT_THAT(witness.Take(), ElementsAre("grown"));

    for (int frame = 0; frame < 15; ++frame) {
        player.CrossFade("Grow", 0.6f);
        game.RunFrames();
    }
    // After 0.3 s Grow is at 3 and half faded in over Thin's 1, which gives 2. Had each call
    // restarted the fade, the width would have stayed near 1.
    EXPECT_NEAR(Width(), 2, 1e-3);

    const Clip spin = Still(kRoot, 40, 0.1f);
    for (int frame = 0; frame < 20; ++frame) {
        // Played once, the clip ends although it is marked as looping. If each call started it
        // over, it would never reach its end at 0.1 s.
        player.PlayOnce(spin);
        game.RunFrames();
    }
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_NEAR(Yaw("root"), 40, 0.01);
    // Grow was cut off at 0.3 s, before the event at its end.
    EXPECT_THAT(witness.Take(), IsEmpty());
    player.Play("Shrink");
    EXPECT_EQ(game.TakeError("no clip \"Shrink\""), 1);
}

}  // namespace
