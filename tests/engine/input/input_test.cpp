/*
 * Feeds raw key, mouse and finger events to an otherwise empty game and checks what the input
 * functions report frame by frame. Events sent between two frames are queued, and the next
 * RunFrames makes them visible, so the place of each RunFrames call is part of what is tested.
 * Fingers and the mouse stand in for each other: a free mouse is a touch, and a first finger is a
 * mouse button with axes. The last two tests cover virtual axes and buttons, which are shared by
 * name.
 */
#include "engine/input/input.h"

#include "content/desktop_axes.h"
#include "engine/input/cursor.h"
#include "engine/input/virtual_input.h"
#include "support/playtest.h"

namespace {

using namespace engine;
using Phase = Touch::Phase;
using testing::ElementsAre;

class Input : public testing::Test {
protected:
    /// Runs a frame, and gives the phase of each touch in it by finger.
    std::vector<std::pair<int, Phase>> NextTouches() {
        game.RunFrames();
        std::vector<std::pair<int, Phase>> seen;
        for (const Touch& touch : input::Touches()) seen.emplace_back(touch.finger, touch.phase);
        return seen;
    }

    // The scene is empty, so no control can use up input before the tests read it.
    Playtest game{GameDefinition{.desktopAxes = content::DesktopAxes(), .scenes = {{"Empty", [] {}}}}};
};

std::pair<int, Phase> Finger(int number, Phase phase) {
    return {number, phase};
}

TEST_F(Input, PressesShorterThanAFrameAreEachSeenDownAndThenUp) {
    for (int i = 0; i < 2; ++i) {
        game.KeyDown(Key::E);
        game.KeyUp(Key::E);
    }
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        game.RunFrames();
        seen +=
            fmt::format("{:d}{:d}{:d} ", input::WasPressed(Key::E), input::IsHeld(Key::E), input::WasReleased(Key::E));
    }
    // Each group reads pressed, held, released. Both presses were sent before the first frame, so
    // they are spread over four: a key's down and up never share a frame, and the second press
    // waits for the first to end.
    EXPECT_EQ(seen, "110 001 110 001 000 ");
}

TEST_F(Input, AFingerTakesTheLowestFreeNumberAndKeepsIt) {
    // The system's own finger ids, 70 and 30, are mapped to 0 and 1 in order of arrival.
    game.FingerDown({10, 10}, 70);
    game.FingerDown({500, 10}, 30);
    EXPECT_THAT(NextTouches(), ElementsAre(Finger(0, Phase::Began), Finger(1, Phase::Began)));
    game.FingerUp(70);
    game.FingerMove({510, 10}, 30);
    game.FingerMove({530, 20}, 30);
    EXPECT_THAT(NextTouches(), ElementsAre(Finger(0, Phase::Ended), Finger(1, Phase::Moved)));
    // Two moves within one frame are summed: from 500, 10 to 530, 20 is a motion of 30, 10.
    EXPECT_EQ(input::FindTouch(1)->motion, Vec2(30, 10));
    game.FingerDown({900, 10}, 50);
    // Number 0 became free when its touch ended a frame earlier. The list keeps the order of
    // arrival, so the reused 0 comes after 1.
    EXPECT_THAT(NextTouches(), ElementsAre(Finger(1, Phase::Still), Finger(0, Phase::Began)));
}

TEST_F(Input, AFlickWithinOneFrameBeginsWhereItCameDown) {
    game.FingerDown({10, 10});
    game.FingerMove({90, 10});
    game.FingerUp();
    EXPECT_THAT(NextTouches(), ElementsAre(Finger(0, Phase::Began)));
    // The move is held back with the release, so code that looks at where a touch began gets the
    // true place; the next frame gives 90, 10.
    EXPECT_EQ(input::Touches()[0].position, Vec2(10, 10));
    EXPECT_THAT(NextTouches(), ElementsAre(Finger(0, Phase::Ended)));
    EXPECT_EQ(input::Touches()[0].position, Vec2(90, 10));
    EXPECT_THAT(NextTouches(), ElementsAre());
}

TEST_F(Input, TapsCountOnlyWhenQuickAndNear) {
    const auto tapCountAt = [&](Vec2 position) {
        game.TapAt(position);
        // Reads the touch that is still listed when TapAt returns.
        return input::Touches()[0].tapCount;
    };
    EXPECT_EQ(tapCountAt({100, 100}), 1);
    // 5 units away counts as the same place, 300 units does not; half a second later even the same
    // place starts again at 1.
    EXPECT_EQ(tapCountAt({105, 100}), 2);
    EXPECT_EQ(tapCountAt({400, 100}), 1);
    game.Wait(0.5f);
    EXPECT_EQ(tapCountAt({400, 100}), 1);
}

TEST_F(Input, TheMouseIsAFingerOnlyWhileItIsFree) {
    game.MouseTo({200, 300});
    game.KeyDown(Key::MouseLeft);
    EXPECT_THAT(NextTouches(), ElementsAre(Finger(0, Phase::Began)));
    EXPECT_EQ(input::Touches()[0].position, Vec2(200, 300));

    cursor::SetMode(cursor::Mode::Locked);
    // The cancel is looked for in the second frame after the mode is set, hence this extra frame.
    game.RunFrames();
    EXPECT_THAT(NextTouches(), ElementsAre(Finger(0, Phase::Cancelled)));
    game.KeyUp(Key::MouseLeft);
    game.KeyDown(Key::MouseLeft);
    game.RunFrames();
    // A locked mouse makes no touch, but its button still counts as a key.
    EXPECT_THAT(NextTouches(), ElementsAre());
    EXPECT_TRUE(input::WasPressed(Key::MouseLeft));

    scenes::Load("Empty");
    game.RunFrames();
    EXPECT_FALSE(cursor::IsCaptured()) << "a lock ends with its scene";
}

TEST_F(Input, TheFirstFingerMovesTheMouseAxes) {
    game.FingerDown({100, 100});
    game.RunFrames();
    EXPECT_TRUE(input::WasPressed(Key::MouseLeft));
    // Coming down is not a movement: the axes start from the finger's first position and do not
    // jump to it.
    EXPECT_EQ(desktop_axes::Value("Mouse X"), 0.f);
    game.FingerMove({130, 90});
    game.RunFrames();
    // A tenth of the distance: 30 gives 3 and -10 gives -1.
    EXPECT_FLOAT_EQ(desktop_axes::Value("Mouse X"), 3.f);
    EXPECT_FLOAT_EQ(desktop_axes::Value("Mouse Y"), -1.f);
    game.FingerUp();
    game.RunFrames();
    EXPECT_TRUE(input::WasReleased(Key::MouseLeft));
}

TEST_F(Input, AKeyAxisEasesAndTurnsAtOnce) {
    game.KeyDown(Key::D);
    game.RunFrames();
    EXPECT_TRUE(desktop_axes::WasPressed("Horizontal"));
    EXPECT_NEAR(desktop_axes::Value("Horizontal"), 0.06f, 1e-4f);
    game.Wait(0.4f);
    EXPECT_EQ(desktop_axes::Value("Horizontal"), 1.f);
    game.KeyUp(Key::D);
    game.KeyDown(Key::Left);
    game.RunFrames();
    // The axis was at 1, so easing back alone would give about 0.94. The opposite key drops it to
    // zero first and then takes the usual first step of 0.06.
    EXPECT_NEAR(desktop_axes::Value("Horizontal"), -0.06f, 1e-4f);
    EXPECT_EQ(desktop_axes::Value("Unknown"), 0.f);
}

TEST_F(Input, LosingTheFocusLetsGoOfEverything) {
    game.KeyDown(Key::W);
    game.FingerDown({10, 10});
    game.RunFrames();
    game.LoseFocus();
    // Pressed while the game is away, so it must leave no trace after the return.
    game.Press(Key::E);
    game.RegainFocus();
    // W was never physically released; the loss of focus did that, and the release is visible on
    // return.
    EXPECT_TRUE(input::WasReleased(Key::W));
    EXPECT_FALSE(input::WasPressed(Key::E));
    EXPECT_EQ(input::Touches()[0].phase, Phase::Cancelled);
    EXPECT_THAT(NextTouches(), ElementsAre());
    EXPECT_FALSE(input::IsHeld(Key::MouseLeft));
}

TEST_F(Input, AVirtualAxisNameReadsTheLatestRegistrationUntilTheNameIsUnregistered) {
    VirtualAxis stick;
    VirtualAxis pedal;
    stick.Register("Vertical");
    stick.SetValue(0.5f);
    pedal.Register("Vertical");
    pedal.SetValue(-0.75f);
    EXPECT_EQ(virtual_input::Axis("Vertical"), -0.75f);

    stick.Unregister();
    EXPECT_EQ(virtual_input::Axis("Vertical"), 0.f) << "unregistering frees the name, whoever took it over";
    // Unregistering goes by name, so the pedal has to do it before the stick registers again, or
    // it would free the stick's new registration.
    pedal.Unregister();
    stick.Register("Vertical");
    stick.SetValue(0.25f);
    EXPECT_EQ(virtual_input::Axis("Vertical"), 0.25f);
    EXPECT_EQ(virtual_input::Axis("Nobody"), 0.f);
}

TEST_F(Input, AVirtualButtonShowsItsPressAndReleaseInTheNextFrameOnly) {
    VirtualButton thumb;
    thumb.Press("Fire");
    // The held flag changes at once, while pressed and released wait for the next frame.
    EXPECT_TRUE(virtual_input::IsHeld("Fire"));
    EXPECT_FALSE(virtual_input::WasPressed("Fire"));
    game.RunFrames();
    EXPECT_TRUE(virtual_input::WasPressed("Fire"));
    game.RunFrames();
    EXPECT_FALSE(virtual_input::WasPressed("Fire"));
    EXPECT_TRUE(virtual_input::IsHeld("Fire"));

    {
        VirtualButton other;
        other.Press("Fire");
        thumb.Release();
        EXPECT_FALSE(virtual_input::IsHeld("Fire")) << "a button has one held flag, which any release clears";
        thumb.Release();
        game.RunFrames();
        // The press by one button and the release by the other fell between the same two frames,
        // so both show in one frame.
        EXPECT_TRUE(virtual_input::WasPressed("Fire"));
        EXPECT_TRUE(virtual_input::WasReleased("Fire"));
    }
    game.RunFrames();
    // The inner button is destroyed at the closing brace and releases the name again, although the
    // held flag was already clear.
    EXPECT_TRUE(virtual_input::WasReleased("Fire")) << "a press ends with its owner";
    game.RunFrames();
    EXPECT_FALSE(virtual_input::WasReleased("Fire"));
}

}  // namespace
