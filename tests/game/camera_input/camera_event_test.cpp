/*
 * Moves a player in and out of a CameraEvent volume and reads back the "Distance" parameter that
 * it eases. An entry starts the tween from 2 to 6, and an exit or a timeout starts the way back if
 * the test has chosen that rule before the player enters. Positions and waits drive the volume.
 * The last test calls SmoothParam directly and needs no entry.
 */
#include "game/camera_input/events/camera_event.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "game/character/dummy_player.h"
#include "support/camera_yard.h"
#include "support/playtest.h"

namespace {

using namespace engine;
using namespace KavoGame::Character;
using namespace Events;

constexpr Vec3 kInside = kForward * 10.f;

/// A volume that eases "Distance" from 2 to 6 in a second.
struct CameraVolume : testing::Test {
    CameraVolume() {
        yard.player->Add<CameraTrigger>();
        volume.Self().Add<BoxCollider>(Vec3{4.f}).SetTrigger(true);
        volume.Type = EventType::ConfigParam;
        volume.StringParam0 = "Distance";
        volume.ConfigParamValueType = Config::ConfigValue::Range;
        volume.ConfigParamFloat = 6.f;
        volume.SmoothFloatParams = true;
        volume.SmoothTimeout = 1.f;
    }

    void StayAt(Vec3 place, float seconds) {
        yard.player->SetPosition(place);
        game.Wait(seconds);
    }
    // Reads the set of the start mode and not of the active one, so Distance() still works while a
    // test has switched to a mode without parameters.
    Config::Config& Parameters() const { return *yard.manager->ActivateModeOnStart->Configuration(); }
    float Distance() const { return Parameters().GetFloat("Default", "Distance"); }

    CameraYard yard;
    Playtest game{[this] { yard.Build(); }};
    CameraEvent& volume = CreateObject("Volume", kInside).Add<CameraEvent>();
};

TEST_F(CameraVolume, EasesAParameterAndUndoesItOnLeavingEvenAfterASecondVisit) {
    volume.RestoreOnExit = true;
    StayAt(kInside, 0.5f);
    EXPECT_NEAR(Distance(), 4.f, 0.13f);
    game.Wait(0.6f);
    EXPECT_EQ(Distance(), 6.f);

    StayAt(kZero, 0.5f);
    EXPECT_NEAR(Distance(), 4.f, 0.13f);
    yard.player->SetPosition(kInside);  // the undo that is half done gives way, without a jump back
    float lowest = Distance();
    for (int frame = 0; frame < 60; ++frame) {
        game.RunFrames();
        lowest = std::min(lowest, Distance());
    }
    // The undo falls by 4 a second, so 3.8 leaves room for about 0.05 s more of it and fails on a
    // restart from 2.
    EXPECT_GT(lowest, 3.8f);
    EXPECT_EQ(Distance(), 6.f);
    StayAt(kZero, 1.2f);
    // Back to 2 and not to the value near 4 at which the second entry began: the first value is
    // kept across visits.
    EXPECT_EQ(Distance(), 2.f);
}

TEST_F(CameraVolume, ATimedUndoStartsWhileStillInside) {
    volume.RestoreOnTimeout = true;
    volume.RestoreTimeout = 2.f;
    // The undo starts 2 s after the entry: 1.96 s still reads 6, and at 2.5 s half of the way back
    // to 2 is done, which is 4.
    StayAt(kInside, 1.96f);
    EXPECT_EQ(Distance(), 6.f);
    game.Wait(0.54f);
    EXPECT_NEAR(Distance(), 4.f, 0.25f);
    game.Wait(0.6f);
    EXPECT_EQ(Distance(), 2.f);
}

TEST_F(CameraVolume, FollowsOnlyTheFirstTriggerThatEnters) {
    volume.RestoreOnExit = true;
    Object& other = CreateObject("Other", kInside);
    other.Add<SphereCollider>();
    game.Wait(0.2f);
    EXPECT_EQ(Distance(), 2.f);

    // Moved out before it gets its trigger, so that the player is the first to enter.
    other.SetPosition(kLeft * 10.f).Add<CameraTrigger>();
    StayAt(kInside, 0.2f);
    other.SetPosition(kInside);
    game.Wait(0.2f);
    other.SetPosition(kLeft * 10.f);
    game.Wait(1.f);
    EXPECT_EQ(Distance(), 6.f);
}

TEST_F(CameraVolume, WithoutAParameterSetAnEntryFailsAndATweenWaitsForOne) {
    // The walker steers by the camera's mode, and the camera goes without one here; this test moves it by hand.
    yard.player->Get<CharacterController::DummyPlayer>()->SetEnabled(false);
    StayAt(kInside, 0.5f);
    const float halfWay = Distance();
    for (const Ref<Modes::CameraMode> mode : {yard.shopMode, {}}) {
        yard.manager->SetMode(mode);
        StayAt(kZero, 0.4f);
        StayAt(kInside, 0.4f);
    }
    EXPECT_EQ(Distance(), halfWay);
    EXPECT_GT(game.TakeError("The active camera mode has no parameter set"), 0);
    EXPECT_GT(game.TakeError("The camera has no active mode"), 0);
    yard.manager->SetMode(yard.manager->ActivateModeOnStart);
    game.RunFrames();
    // 2.1 s have passed since the first entry, more than the 1 s of the tween, so one frame with
    // parameters is enough to end it.
    EXPECT_EQ(Distance(), 6.f) << "its time has run out meanwhile";
}

TEST_F(CameraVolume, OfTwoTweensThatEndInOneFrameTheSecondWaitsForTheNext) {
    volume.SmoothParam("Default", "Distance", 2.f, 6.f, 0.5f);
    volume.SmoothParam("Default", "FOV", 60.f, 30.f, 0.5f);
    game.WaitUntil([&] { return Distance() == 6.f; });
    EXPECT_GT(Parameters().GetFloat("Default", "FOV"), 30.f);
    game.RunFrames();
    EXPECT_EQ(Parameters().GetFloat("Default", "FOV"), 30.f);
}

}  // namespace
