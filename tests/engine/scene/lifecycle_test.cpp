/*
 * Checks the order in which components get their hooks, through probes that append "object hook"
 * lines to one shared list. A test sets up objects, advances frames and compares the list with the
 * exact sequence it expects. Probes can also run code inside a hook, which is how destruction,
 * reparenting and exceptions are tried in the middle of a pass. The list outlives a single test,
 * so the fixture clears it before each one.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

// Empties the list as it hands it over, so the next comparison sees just the calls made since.
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

/// Writes down its hooks, and runs the test's own code in one of them.
class Probe : public Component {
public:
    // Keyed by the hook text passed to Note, such as "frame" or "object off"; a key that matches
    // none of these never runs.
    std::map<std::string, std::function<void()>> on;

protected:
    void Note(const std::string& hook) {
        // The line is written before the test's code runs, so a hook that throws or destroys its
        // object is still on record.
        calls.push_back(Self().Name() + ' ' + hook);
        // Looking up with contains first avoids on[hook] inserting an empty function, whose call
        // would throw.
        if (on.contains(hook)) on[hook]();
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    // A component that still counts as enabled while being disabled was switched off through its
    // object or a parent, not by its own switch.
    void OnDisable() override { Note(IsEnabled() ? "object off" : "component off"); }
    void OnDestroy() override { Note("destroy"); }
};

class EarlyProbe final : public Probe {
public:
    // Puts this probe's hooks before those of plain probes, whatever the order of creation.
    static constexpr Order kOrder = Order::Early;
};

class Lifecycle : public testing::Test {
    void SetUp() override { calls.clear(); }
};

TEST_F(Lifecycle, ALoadCreatesInAuthoredOrderThenAnnouncesThenStarts) {
    Sandbox game{[] {
        Object& a = CreateObject("a");
        CreateObject("early").Add<EarlyProbe>();
        a.AddChild("child").Add<Probe>();
        a.AddChild("off").SetActive(false).Add<Probe>();
        // Added after the child's probe, yet expected before it: the order follows the object
        // tree, not the order of Add. The inactive "off" adds no line at all.
        a.Add<Probe>();
        scenes::Loaded().Add([](std::string_view) { calls.emplace_back("loaded"); });
        // Building the scene runs no hooks; they begin once the whole tree stands.
        EXPECT_THAT(calls, IsEmpty());
    }};
    game.RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("early create", "early enable", "a create", "a enable", "child create",
                                         "child enable", "loaded", "early start", "a start", "child start",
                                         "early frame", "a frame", "child frame"));
}

TEST_F(Lifecycle, SwitchesActAtOnceAndStartComesOnce) {
    Sandbox game;
    Object& parent = CreateObject("parent").SetActive(false);
    Probe& probe = parent.AddChild("a").Add<Probe>();
    probe.SetEnabled(false);
    parent.SetActive(true);
    game.RunFrames();
    // Creation needs an active object but not an enabled component, so the disabled probe gets
    // "create" and nothing more.
    EXPECT_THAT(TakeCalls(), ElementsAre("a create"));

    probe.SetEnabled(true);
    game.RunFrames();
    // Off and on again between two frames still gives both calls, because a switch acts at once
    // and not at the next frame.
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    parent.SetActive(false);
    game.RunFrames();
    parent.SetActive(true);
    game.RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a enable", "a start", "a frame", "a component off", "a enable",
                                         "a object off", "a enable", "a frame"));
}

TEST_F(Lifecycle, OnlyOverriddenHooksAreListed) {
    Sandbox game;
    Object& object = CreateObject("a");
    object.Add<EarlyProbe>();
    // Probe overrides OnFrame but neither of the other two hooks, and an override inherited by
    // EarlyProbe counts.
    EXPECT_TRUE(object.HasHook(Hook::Frame));
    EXPECT_FALSE(object.HasHook(Hook::Step));
    EXPECT_FALSE(object.HasHook(Hook::RootMotion));
}

TEST_F(Lifecycle, AComponentKeepsItsPlaceInTheOrderWhenSwitchedOffAndOn) {
    Sandbox game;
    Probe& a = CreateObject("a").Add<Probe>();
    CreateObject("b").Add<Probe>();
    game.RunFrames();
    // A whole frame passes while the probe is off, so it has really left the pass before it
    // returns. Joining again at the end would give "b frame" first.
    a.SetEnabled(false);
    game.RunFrames();
    a.SetEnabled(true);
    TakeCalls();
    game.RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a frame", "b frame"));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    Sandbox game;
    Object& a = CreateObject("a");
    Probe& probe = a.Add<Probe>();
    const Ref<Probe> child = a.AddChild("child").Add<Probe>();
    game.RunFrames();
    TakeCalls();
    // Destroy is called in the middle of the frame pass, yet the child still gets its frame. After
    // that come all the disables, then all the destroys, parents first.
    probe.on["frame"] = [&] { Destroy(a); };
    // The parent's destroy hook may still use references to its children.
    probe.on["destroy"] = [&] { EXPECT_TRUE(child); };
    game.RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a frame", "child frame", "a object off", "child object off", "a destroy",
                                         "child destroy"));

    // A new object must not make the old reference valid again; it stays empty, and using it
    // throws.
    CreateObject("reuses the slot").Add<Probe>();
    EXPECT_FALSE(child);
    EXPECT_THROW(child->SetEnabled(false), std::logic_error);
}

TEST_F(Lifecycle, AChildThatIsMovedOutInADisableHookSurvives) {
    Sandbox game;
    Object& a = CreateObject("a");
    const Ref<Probe> child = a.AddChild("child").Add<Probe>();
    // The disables run before the doomed tree is taken apart, so a child that leaves its parent in
    // this hook is no longer part of it.
    a.Add<Probe>().on["object off"] = [&] { child->Self().SetParent(nullptr); };
    Destroy(a);
    game.RunFrames(2);
    ASSERT_TRUE(child);
    EXPECT_EQ(calls.back(), "child frame");
}

TEST_F(Lifecycle, WhatIsDestroyedWhileBeingCreatedNeverStarts) {
    Sandbox game{[] {
        Object& a = CreateObject("a");
        a.Add<Probe>().on["create"] = [&a] { Destroy(a); };
    }};
    game.RunFrames(2);
    // The enable still follows although Destroy was called in the create hook; start and frame
    // never come.
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable", "a object off", "a destroy"));
}

TEST_F(Lifecycle, AComponentOrATimedDestructionTakesNothingElse) {
    Sandbox game;
    const Ref<Object> a = CreateObject("a");
    // Destroying a component leaves its object alone, and its frame hook leaves the object's list
    // with it.
    Destroy(a->Add<Probe>());
    Destroy(a, 0.1f);
    // Four frames make 0.08 s, short of the 0.1 s delay; the fifth reaches it.
    game.RunFrames(4);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->Get<Probe>());
    EXPECT_FALSE(a->HasHook(Hook::Frame));
    game.RunFrames();
    EXPECT_FALSE(a);
}

TEST_F(Lifecycle, AnExceptionEndsOneCallAndNamesTheObject) {
    Sandbox game;
    // Using an empty reference throws in each frame. Two frames give two errors under the path
    // "a/faulty", so the probe is not switched off after the first, and "b" still gets its frame.
    CreateObject("a").AddChild("faulty").Add<Probe>().on["frame"] = [] {
        Ref<Object> {
            } -> SetActive(false);
    };
    CreateObject("b").Add<Probe>();
    game.RunFrames(2);
    EXPECT_EQ(calls.back(), "b frame");
    EXPECT_TRUE(game.Logged("Used an empty Ref<engine::Object>"));
    EXPECT_EQ(game.TakeError("a/faulty"), 2);
}

GameDefinition TwoScenes() {
    const auto first = [] {
        CreateObject("a").Add<Probe>();
        // At the end of the scene "a" is switched off first but must still be found from the hook
        // of "b", as nothing is destroyed until all are disabled.
        CreateObject("b").Add<Probe>().on["object off"] = [] { EXPECT_TRUE(FindObject("a")); };
        Object& kept = CreateObject("kept");
        // Being kept is asked for from inside the create hook, the earliest one an object gets.
        kept.Add<Probe>().on["create"] = [&kept] { KeepAcrossLoads(kept); };
    };
    // Leaves one line per run, so a test can count how many of the second scene's three preparing
    // steps were done.
    const auto prepare = [] { calls.emplace_back("prepared"); };
    return {
        .scenes = {{"First", first}, {"Second", [] { CreateObject("c").Add<Probe>(); }, {prepare, prepare, prepare}}}};
}

TEST_F(Lifecycle, ASceneEndsAtASafePointWithAllDisablesBeforeAnyDestroy) {
    Sandbox game{TwoScenes()};
    game.RunFrames();
    TakeCalls();
    // Load only asks for the change: the current name stays until the next frame, which ends the
    // old scene, builds the new one and still runs its first frame. The expected list has no
    // "prepared", so a plain load leaves out the preparing steps, and "kept" gets neither a
    // disable nor a destroy.
    scenes::Load("Second");
    EXPECT_EQ(scenes::CurrentName(), "First");
    game.RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a object off", "b object off", "a destroy", "b destroy", "c create",
                                         "c enable", "c start", "kept frame", "c frame"));

    // The scenes have indices 0 and 1, so both the name and the number miss, at one error each.
    scenes::Load("Third");
    scenes::Load(2);
    EXPECT_EQ(game.TakeError("There is no scene"), 2);
}

TEST_F(Lifecycle, ABackgroundLoadCanBeHeldAndGoesOnInAPause) {
    Sandbox game{TwoScenes()};
    time::SetScale(0.f);
    const SceneLoad load = scenes::LoadInBackground(1);
    load.SetHeld(true);
    game.RunFrames();
    // The three preparing steps share the first 0.9 of the progress and one runs per frame, so one
    // frame gives 0.3. A held load then waits at 0.9 with the old scene still current.
    EXPECT_FLOAT_EQ(load.Progress(), 0.3f);
    game.RunFrames(20);
    EXPECT_EQ(load.Progress(), 0.9f);
    EXPECT_EQ(std::ranges::count(calls, "prepared"), 3);
    EXPECT_EQ(scenes::CurrentIndex(), 0);

    load.SetHeld(false);
    game.RunFrames();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(scenes::CurrentName(), "Second");
}

TEST_F(Lifecycle, ARestartResetsWhatLivesForTheRun) {
    // Static, so the variable itself outlives the run; what must go back to 1 is its value.
    static PerRun<int> level{[] { return 1; }};
    Sandbox game{TwoScenes()};
    const Ref<Object> kept = FindObject("kept");
    const float firstRoll = Random().Value();
    *level = 5;
    time::SetScale(0.f);
    game.Restart();
    EXPECT_EQ(*level, 1);
    EXPECT_FALSE(kept);
    EXPECT_EQ(time::Scale(), 1.f);
    // The restarted run draws the same first number, so the random sequence begins again from its
    // start.
    EXPECT_EQ(Random().Value(), firstRoll);
}

TEST_F(Lifecycle, ATemplateCanBeReadWithoutSpawningAndSpawnsInPlace) {
    Sandbox game;
    Vec3 positionWhenCreated;
    const Template barrel{"Barrel", [&](Object& root) {
                              Object& lid = root.AddChild("lid", kUp);
                              lid.Add<Probe>().on["create"] = [&] { positionWhenCreated = lid.Position(); };
                          }};
    // Reading the prototype builds the tree outside the scene: it can be searched for components,
    // but FindObject does not see it and its hooks stay silent.
    EXPECT_TRUE(barrel.Prototype().GetInChildren<Probe>());
    EXPECT_FALSE(FindObject("lid"));
    EXPECT_THAT(calls, IsEmpty());

    const Object& spawned = Spawn(barrel, {5, 0, 0}, kNoRotation, CreateObject("yard", {1, 1, 1}));
    EXPECT_THAT(calls, ElementsAre("lid create", "lid enable"));
    // The spawn position is in world space: the lid sits one up from (5, 0, 0), not shifted by the
    // yard at (1, 1, 1). It is already right in the create hook, which runs within Spawn.
    EXPECT_EQ(positionWhenCreated, Vec3(5, 1, 0));
    EXPECT_EQ(spawned.Path(), "yard/Barrel(Clone)");
    EXPECT_EQ(spawned.Source(), barrel);
}

}  // namespace
