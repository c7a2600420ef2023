/*
 * Checks the on-screen controls through simulated fingers: a finger goes down, moves or lifts,
 * frames run, and axes and buttons are read back by name. PressFor uses finger 1, which leaves
 * finger 0 free for the stick. What a finger does shows after a frame has run, so readings follow
 * a RunFrames call. Two tests let a second MobileControls appear and be destroyed, to see what the
 * first does afterwards.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/camera_input/mobile/mobile_controls.h"
#include "support/playtest.h"

namespace {

using namespace engine;
using namespace KavoGame::Character::Input::Mobile;

constexpr Vec2 kOnTheButton{1000.f, 400.f};

/// A stick on the left, and a button that fills the right.
struct KitTouch : testing::Test {
    KitTouch() {
        controls.CreateMasterControl("X", "Y", ControlType::Stick, ControlSide::Left);
        button.Position = {0.5f, 0.f};
        button.Size = {0.5f, 1.f};
        game.RunFrames();  // a control takes a new area when it is next drawn
    }

    /// Whether the release is reported, which it is for one frame at most.
    bool PressFor(float seconds, float slipPixels = 0.f) {
        game.FingerDown(kOnTheButton, 1);
        game.RunFrames();
        EXPECT_TRUE(controls.GetButtonDown("Fire"));
        game.FingerMove(kOnTheButton + Vec2{slipPixels, 0.f}, 1);
        game.Wait(seconds);
        game.FingerUp(1);
        game.RunFrames();
        const bool reported = controls.GetButtonUp("Fire");
        game.RunFrames();
        EXPECT_FALSE(controls.GetButtonUp("Fire") || controls.GetButton("Fire"));
        return reported;
    }

    Playtest game{[] {}};
    MobileControls& controls = CreateObject("MobileControls").Add<MobileControls>();
    Button& button = controls.CreateButton("Fire");
};

TEST_F(KitTouch, AButtonReportsTheEndOfAShortSteadyPressOnly) {
    EXPECT_TRUE(PressFor(0.2f));
    EXPECT_FALSE(PressFor(0.5f));
    // With both flags, half a second with a slip of 3 pixels is reported, though that length was
    // refused before; 4 pixels cancel even a press of 0.1 s.
    button.HoldDrag = button.InvalidateOnDrag = true;
    EXPECT_TRUE(PressFor(0.5f, 3.f));
    EXPECT_FALSE(PressFor(0.1f, 4.f));

    game.FingerDown({200.f, 200.f});
    game.RunFrames();
    EXPECT_TRUE(PressFor(0.1f)) << "with the other thumb on the stick";
}

TEST_F(KitTouch, AHoldLastsUntilTheLastFrameThatTheFingerWasDown) {
    game.RunFrames();
    // The frame of the touch starts the count and the frame of the release adds nothing: 11 frames
    // down make 10 of hold, below 10.5. Counting the release would make 11 and refuse the press.
    button.HoldTimeout = 10.5f * time::Delta();
    game.FingerDown(kOnTheButton);
    game.RunFrames(11);
    game.FingerUp();
    game.RunFrames();
    EXPECT_TRUE(controls.GetButtonUp("Fire")) << "ten frames held";
}

TEST_F(KitTouch, AControlsObjectLeftAloneTakesTheSceneOverAgain) {
    Object& second = CreateObject("MobileControls");
    second.Add<MobileControls>();
    Destroy(second);
    game.RunFrames(2);
    // The first controls must become the instance again once the second are gone, and still take
    // touches.
    EXPECT_EQ(&MobileControls::Instance(), &controls);
    EXPECT_TRUE(PressFor(0.1f));
}

TEST_F(KitTouch, TheStickGrowsWithTheSquareOfTheDrag) {
    game.FingerDown({200.f, 200.f});
    game.RunFrames();
    // Full deflection is at 64 pixels: 32 / 64 squared is 0.25. The sign survives the squaring,
    // and -150 is held at -1.
    for (const auto& [pixels, value] : {std::pair{32.f, 0.25f}, {64.f, 1.f}, {-150.f, -1.f}}) {
        game.FingerMove({200.f, 200.f + pixels});
        game.RunFrames();
        EXPECT_FLOAT_EQ(controls.GetAxis("Y"), value);
        EXPECT_EQ(controls.GetAxis("X"), 0.f);
    }
    game.FingerDown(kOnTheButton, 1);
    game.RunFrames();
    game.FingerUp();
    game.RunFrames(2);
    EXPECT_EQ(controls.GetAxis("Y"), 0.f) << "while the other thumb stays on the button";
    EXPECT_TRUE(controls.GetButton("Fire"));
}

TEST_F(KitTouch, ACameraPanelSmoothsAcrossDragsUntilTheControlsStartAfresh) {
    controls.CreateMasterControl("LookX", "LookY", ControlType::CameraPanel, ControlSide::Right);
    const auto dragAndLift = [&] {
        game.FingerDown(kOnTheButton);
        game.RunFrames();
        for (int step = 1; step <= 12; ++step) {
            game.FingerMove(kOnTheButton + Vec2{10.f * static_cast<float>(step), 0.f});
            game.RunFrames();
        }
        game.FingerUp();
        game.RunFrames(3);
    };
    const auto restingValue = [&] {
        game.FingerDown(kOnTheButton);
        game.RunFrames();
        const float value = controls.GetAxis("LookX");
        game.FingerUp();
        game.RunFrames(3);
        return value;
    };

    dragAndLift();
    EXPECT_GT(restingValue(), 1.f) << "a finger at rest still shows the last drag";
    // Fills the smoothing again, so that the 0 at the end comes from the restart and not from the
    // rest before.
    dragAndLift();
    Object& second = CreateObject("MobileControls");
    second.Add<MobileControls>();
    Destroy(second);
    game.RunFrames(2);
    EXPECT_EQ(restingValue(), 0.f);
}

TEST_F(KitTouch, ALayoutBringsTheSameControlsBackAndAnIncompleteOneIsRefused) {
    controls.CreateZoom("Zoom").ReverseZoom = true;
    button.HoldTimeout = 1.f;
    MobileControls::LayoutMap layout = controls.Serialize();
    controls.Deserialize(layout);
    game.RunFrames();
    ASSERT_EQ(controls.GetControls().size(), 3u);
    EXPECT_TRUE(controls.Self().Get<Zoom>()->ReverseZoom);
    // 0.5 s is refused with the default timeout, so a report here shows that the 1 s went through
    // the layout.
    EXPECT_TRUE(PressFor(0.5f));
    EXPECT_EQ(std::get<int>(*controls.CreatePan("Pan").SerializeJSON().Find("TouchIndexAux")), 0)
        << "until a gesture first lets its fingers go";

    // This entry has a type and no other key; loading it throws for what it lacks.
    layout["0"] = {{"Type", 3}};
    EXPECT_THROW(controls.Deserialize(layout), std::out_of_range);
}

}  // namespace
