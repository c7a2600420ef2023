/*
 * Checks how real time becomes frames, fixed steps, waits, delayed calls and tweens. A Sandbox
 * moves the clock by 0.02 s a frame, so a test can count steps and frames exactly, while Counter
 * records what the hooks see and a diary records when routines resume. Scale and step length are
 * set after the Sandbox is made and act on game time, while real time runs on.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using Diary = std::vector<std::string>;

class Counter final : public Component {
public:
    int steps = 0;
    int frames = 0;
    float stepLength = 0.f;
    // Starts below zero so that a frame of length 0, as in a pause, can be told from no frame at
    // all.
    float frameLength = -1.f;

private:
    void OnStep() override {
        ++steps;
        stepLength = time::Delta();
    }
    void OnFrame() override {
        ++frames;
        frameLength = time::Delta();
    }
};

Counter& AddCounter() {
    return CreateObject("Counter").Add<Counter>();
}

// The word is taken by value because the coroutine outlives the caller's temporaries. The diary is
// a reference and must live until the routine has ended.
Routine Write(Diary& diary, std::string word, detail::Wait wait) {
    co_await wait;
    diary.push_back(word);
}

TEST(Time, OutsideAStepTheStepTimeIsThatOfTheLastStep) {
    struct Clocks final : Component {
        float inLastStep = 0.f;
        std::vector<std::pair<float, float>> seen;  // the last step's time, then the frame's view of it

        void OnStep() override { inLastStep = time::Now(); }
        void OnFrame() override { seen.emplace_back(inLastStep, time::StepNow()); }
    };
    Sandbox game;
    time::SetStep(0.03f);  // longer than a frame, so that frames fall between steps
    const Clocks& clocks = CreateObject("Clocks").Add<Clocks>();
    game.RunFrames(20);
    ASSERT_EQ(clocks.seen.size(), 20u);
    // Outside a step, StepNow must repeat the time seen inside the last one, even in frames that
    // had no step.
    for (const auto& [inStep, outside] : clocks.seen) EXPECT_FLOAT_EQ(outside, inStep);
    // Twenty frames make 0.4 s, which is no multiple of 0.03, so the frame's clock ends ahead of
    // the steps.
    EXPECT_LT(clocks.seen.back().second, time::Now());
}

TEST(Time, StepsFollowTheScaleAndTheStepLength) {
    struct Case {
        float scale, step;
        int stepsInASecond;
    };
    // Fifty frames are one real second, so the steps are scale divided by step: 0.5 / 0.02 = 25
    // and 0.05 / 0.001 = 50. At scale 0 no step runs, while frames go on with length 0.
    for (const Case test : {Case{1.f, 0.02f, 50}, {0.5f, 0.02f, 25}, {0.05f, 0.001f, 50}, {0.f, 0.02f, 0}}) {
        Sandbox game;
        const Counter& counter = AddCounter();
        time::SetScale(test.scale);
        time::SetStep(test.step);
        game.RunFrames(50);
        EXPECT_EQ(counter.steps, test.stepsInASecond) << test.scale;
        EXPECT_EQ(counter.frames, 50);
        EXPECT_FLOAT_EQ(counter.frameLength, 0.02f * test.scale);
        EXPECT_EQ(counter.stepLength, test.scale > 0.f ? test.step : 0.f);
    }
}

TEST(Time, AScenesFirstFrameHasTime) {
    const auto build = [] { AddCounter(); };
    Sandbox game{GameDefinition{.scenes = {{"First", build}, {"Second", build}}}};
    game.RunFrames();
    EXPECT_GT(FindComponent<Counter>()->frameLength, 0.f);

    scenes::Load("Second");
    // Stops at the frame that made the change, so the new counter has seen exactly one frame. It
    // has to be looked up again, since the first scene's counter is gone.
    game.WaitUntil([] { return scenes::CurrentName() == "Second"; }, 1.f);
    const Counter& second = *FindComponent<Counter>();
    EXPECT_EQ(second.frames, 1);
    EXPECT_GT(second.frameLength, 0.f);
}

TEST(Time, AStallSlowsTheGameAndNeverSpirals) {
    Sandbox game;
    const Counter& counter = AddCounter();
    // Three seconds are worth about 150 ordinary frames. The game sees one frame of the longest
    // allowed length and five steps, so catching up cannot cost so much time that the next frame
    // has even more to catch up. RealDelta still tells the true length.
    game.Host().Sleep(3.f);
    game.RunFrames();
    EXPECT_FLOAT_EQ(counter.frameLength, time::kLongestFrame);
    EXPECT_EQ(counter.steps, 5);
    EXPECT_GT(time::RealDelta(), 3.f);
}

TEST(Time, TheJitterOfSleepingStillGivesEachFrameOneStep) {
    Sandbox game;
    const Counter& counter = AddCounter();
    for (int frame = 1; frame <= 20; ++frame) {
        // Odd frames come 1 ms early and even ones 1 ms late. The first, short frame must already
        // have its step, and the check sits inside the loop because a pattern of none and two
        // would give the same total.
        game.Host().Sleep(frame % 2 == 0 ? 0.001 : -0.001);
        game.RunFrames();
        ASSERT_EQ(counter.steps, frame);
    }
}

TEST(Routines, EachWaitEndsAtItsOwnPointOfTheFrame) {
    Sandbox game;
    Counter& owner = AddCounter();
    Diary diary;
    // Started in the reverse of the expected order, so the result shows the points of the frame
    // and not the order of Run.
    owner.Run(Write(diary, "end of frame", EndOfFrame()));
    owner.Run(Write(diary, "frame", NextFrame()));
    owner.Run(Write(diary, "step", NextStep()));
    EXPECT_THAT(diary, IsEmpty());
    game.RunFrames();
    EXPECT_THAT(diary, ElementsAre("step", "frame", "end of frame"));
}

TEST(Routines, OnlyRealTimePassesInAPause) {
    Sandbox game;
    Counter& owner = AddCounter();
    Diary diary;
    time::SetScale(0.f);
    owner.Run(Write(diary, "game", Seconds(0.5f)));
    owner.Run(Write(diary, "real", RealSeconds(0.5f)));
    // Delayed calls count game time like Seconds, so this one also waits for the pause to end.
    owner.CallAfter("Late", 0.1f, [&] { diary.emplace_back("call"); });
    game.Wait(1.f);
    EXPECT_THAT(diary, ElementsAre("real"));

    time::SetScale(2.f);
    // At double speed 0.5 s of game time takes 0.25 s of real time. The call, due after 0.1 s,
    // comes first.
    EXPECT_NEAR(game.WaitUntil([&] { return diary.size() == 3; }), 0.25f, 0.025f);
    EXPECT_THAT(diary, ElementsAre("real", "call", "game"));
}

Routine SwitchOwnerOff(Diary& diary, Ref<Object> owner) {
    // Run executes a routine up to its first wait before it returns, so this is written before any
    // frame.
    diary.emplace_back("at once");
    // Awaiting another routine resumes this one only after that one has finished.
    co_await Write(diary, "inner", NextFrame());
    // Switching the object off ends its routines, but the code already running goes on to its next
    // wait. Switching it on again in the same slice does not bring the routine back.
    owner->SetActive(false);
    diary.emplace_back("the running slice finishes");
    owner->SetActive(true);
    co_await NextFrame();
    diary.emplace_back("never");
}

TEST(Routines, EndWithTheirObjectOrWhenStoppedButNotWithTheirComponentsSwitch) {
    Sandbox game;
    Diary diary;
    Counter& first = AddCounter();
    first.Run(SwitchOwnerOff(diary, first.Self()));
    EXPECT_THAT(diary, ElementsAre("at once"));
    game.RunFrames(5);
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("at once", "inner", "the running slice finishes"));

    Counter& second = AddCounter();
    // Run returns a handle that stops this one routine. StopRoutines below ends those of its own
    // component, and the routine of the merely disabled component finishes.
    first.Run(Write(diary, "stopped singly", NextFrame())).Stop();
    first.Run(Write(diary, "disabled", NextFrame()));
    first.SetEnabled(false);
    second.Run(Write(diary, "stopped together", NextFrame()));
    second.StopRoutines();
    game.RunFrames(2);
    EXPECT_THAT(diary, ElementsAre("disabled"));
}

Routine Fail() {
    // Waiting first makes the exception come from a resumed routine in a later frame and not out
    // of Run.
    co_await NextFrame();
    throw std::runtime_error("Out of cheese");
}

Routine Follow(Diary& diary, RunningRoutine other) {
    // Resumes when the other routine has ended, by failure as well as by finishing.
    co_await other;
    diary.emplace_back("after");
}

TEST(Routines, AFailureIsLoggedAndEndsOnlyThatRoutine) {
    Sandbox game;
    Counter& owner = AddCounter();
    Diary diary;
    owner.Run(Follow(diary, owner.Run(Fail())));
    game.RunFrames(3);
    EXPECT_EQ(game.TakeError("Out of cheese"), 1);
    EXPECT_THAT(diary, ElementsAre("after"));
}

TEST(DelayedCalls, FireOnInactiveObjectsUntilCancelledOrDestroyed) {
    Sandbox game;
    Counter& owner = AddCounter();
    int ticks = 0;
    int tocks = 0;
    // Due at 0.1, 0.3, 0.5, 0.7 and 0.9 s, which makes five calls in the first second, although
    // the object is switched off right after.
    owner.CallEvery("Tick", 0.1f, 0.2f, [&] { ++ticks; });
    owner.CallEvery("Tock", 0.1f, 0.2f, [&] { ++tocks; });
    owner.Self().SetActive(false);
    game.Wait(1.f);
    EXPECT_EQ(ticks, 5);

    owner.CancelCall("Tick");
    EXPECT_FALSE(owner.IsCallPending("Tick"));
    game.Wait(1.f);
    Destroy(owner.Self());
    game.Wait(1.f);
    EXPECT_EQ(ticks, 5);
    // Five calls in each of two seconds; cancelling "Tick" left "Tock" alone, and the third second
    // adds none because the owner is destroyed.
    EXPECT_EQ(tocks, 10);
}

TEST(Tweens, ALaterOneTakesOverAndLandsExactly) {
    Sandbox game;
    Object& door = CreateObject("Door");
    Diary diary;
    tween::Move(door, {10, 0, 0},
                {.seconds = 1.f, .ease = Ease::Linear, .onDone = [&] { diary.emplace_back("first"); }});
    game.Wait(0.5f);
    EXPECT_NEAR(door.Position().x, 5.f, 0.25f);

    // Starts from where the door is, near x = 5, and replaces the first tween, whose onDone is
    // then never called.
    tween::Move(door, {0, 3, 0}, {.seconds = 1.f, .onDone = [&] { diary.emplace_back("second"); }});
    time::SetScale(0.f);
    game.Wait(2.f);
    EXPECT_NEAR(door.Position().x, 5.f, 0.25f);
    time::SetScale(1.f);
    game.Wait(1.1f);
    // Compared without a tolerance: the tween ends on its target itself, not on the last step
    // towards it.
    EXPECT_EQ(door.Position(), Vec3(0, 3, 0));
    EXPECT_THAT(diary, ElementsAre("second"));
}

}  // namespace
