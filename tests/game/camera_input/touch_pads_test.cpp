/*
 * Checks the joystick, the joypad and the switcher between look controls on a canvas, reading axes
 * through Controls and the stick's knob and ring from the scene. The stick tests call the pointer
 * handlers directly with pointers made by At(). The joypad test needs a simulated finger as well,
 * since the pad turns without a drag event. Stick and pad get their parts while their object is
 * inactive, and a frame runs once it is switched on.
 */
#include <gtest/gtest.h>

#include "engine/ui/interface_fixture.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/controls/joy_pad.h"
#include "game/camera_input/controls/joystick.h"
#include "game/camera_input/controls/look_controls_switcher.h"

namespace {

using namespace engine;
using game::AxisOption;
namespace Controls = KavoGame::GlobalComponent::Controls;

constexpr Vec2 kRest{300.f, 300.f};

/// A stick of range 100 whose knob and ring rest at `kRest`.
struct TouchPads : Interface {
    game::Joystick& AddStick(AxisOption axes) {
        Object& area = AddImage(canvas, "Stick", {{0.f, 0.f}, {640.f, 720.f}});
        area.SetActive(false);  // so that it is set up before it first runs
        game::Joystick& stick = area.Add<game::Joystick>();
        stick.Base = AddBox(area, {200.f, 200.f}, "Ring").SetPivot(ui::kCenter).Pin(ui::kBottomLeft, kRest).Self();
        stick.Thumb = AddBox(area, {84.f, 84.f}, "Knob").SetPivot(ui::kCenter).Pin(ui::kBottomLeft, kRest).Self();
        stick.axesToUse = axes;
        area.SetActive(true);
        game.RunFrames();
        return stick;
    }

    static ui::Pointer At(Vec2 pixel) { return {.id = 0, .position = pixel}; }
    static Vec2 Place(const Ref<Object>& part) { return Vec2{part->Position()}; }
};

TEST_F(TouchPads, AStickDrawsItsKnobOnACircleButGivesEachAxisItsFullSquare) {
    game::Joystick& stick = AddStick(AxisOption::Both);
    const Vec2 down{500.f, 200.f};
    stick.OnPointerDown(At(down));
    EXPECT_EQ(Place(stick.Base), down);
    // The offset is 424 long, so the knob stops at 100 along the diagonal, about 70.7 on each
    // axis. The axes are limited one by one instead: 300 is cut to 100 and gives 1, where 70.7
    // would give less.
    stick.OnDrag(At(down + Vec2{300.f, 300.f}));
    EXPECT_NEAR(Distance(Place(stick.Thumb), down), 100.f, 1e-3f);
    EXPECT_NEAR(Place(stick.Thumb).x - down.x, Place(stick.Thumb).y - down.y, 1e-3f);
    EXPECT_EQ(Controls::GetAxis("Horizontal"), 1.f);
    EXPECT_EQ(Controls::GetAxis("Vertical"), 1.f);

    stick.OnPointerUp(At(down));
    EXPECT_EQ(Place(stick.Thumb), kRest);
    EXPECT_EQ(Place(stick.Base), kRest) << "both go back to where the knob first stood";
    EXPECT_EQ(Controls::GetAxis("Horizontal"), 0.f);

    stick.SetEnabled(false);
    EXPECT_EQ(Place(stick.Thumb), kRest);
}

TEST_F(TouchPads, AStickForOneAxisNeitherMovesNorWritesTheOther) {
    game::Joystick& stick = AddStick(AxisOption::OnlyHorizontal);
    stick.OnPointerDown(At(kRest));
    // The 250 upwards must not count. Held on a circle with it, 65 would shrink to about 25; alone
    // it is 0.65 of the range, which reads 0.25.
    stick.OnDrag(At(kRest + Vec2{65.f, 250.f}));
    EXPECT_EQ(Place(stick.Thumb).y, kRest.y);
    EXPECT_EQ(Controls::GetAxis("Horizontal"), 0.25f) << "a push of 0.58 to 0.70 of the range";
    EXPECT_EQ(Controls::GetAxis("Vertical"), 0.f);

    // The output goes in steps: 0.95 of the range already reads 1 and 0.75 reads 0.5, with the
    // sign of the push.
    stick.OnDrag(At(kRest - Vec2{95.f, 0.f}));
    EXPECT_EQ(Controls::GetAxis("Horizontal"), -1.f);
    stick.OnDrag(At(kRest - Vec2{75.f, 0.f}));
    EXPECT_EQ(Controls::GetAxis("Horizontal"), -0.5f);
}

TEST_F(TouchPads, AJoypadHeldStillTurnsOnlyBeyondItsDeadZoneAndNoFasterThanItsRange) {
    Object& holder = ui::Box::Of(canvas.AddChild("JoyPad")).Stretch().SetPivot(ui::kBottomRight).Self();
    Object& aim = AddImage(canvas, "Aim", {{1000.f, 100.f}, {1200.f, 300.f}});
    aim.SetActive(false);
    game::JoyPad& pad = aim.Add<game::JoyPad>();
    pad.Base = AddBox(holder, {200.f, 200.f}, "Ring").SetPivot(ui::kCenter).Pin(ui::kBottomLeft, kRest).Self();
    pad.Thumb = AddBox(holder, {84.f, 84.f}, "Knob").SetPivot(ui::kCenter).Pin(ui::kBottomLeft, kRest).Self();
    pad.UsePad = false;
    pad.JoySensitivityLimit = 0.2f;
    aim.SetActive(true);
    game.RunFrames();

    struct Case {
        float offset;
        float turn;
    };
    // Past the limit the value is (offset / 100 - 0.2) / 0.8: 20 gives 0, 60 gives 0.4 / 0.8 = 0.5
    // and 100 gives 1. 150 stays at 1.
    for (const auto [offset, turn] :
         {Case{20.f, 0.f}, Case{60.f, 0.5f}, Case{-60.f, -0.5f}, Case{100.f, 1.f}, Case{150.f, 1.f}}) {
        game.FingerDown(kRest);
        game.RunFrames();
        pad.OnPointerDown(At(kRest));
        // No OnDrag follows: the pad has to read the finger itself, or a thumb resting away from
        // the ring would not turn anything.
        game.FingerMove(kRest + Vec2{offset, 0.f});
        game.RunFrames();
        EXPECT_NEAR(Controls::GetAxis("Horizontal"), turn, 1e-5f) << "held " << offset << " from the ring";
        EXPECT_EQ(Controls::GetAxis("Vertical"), 0.f);
        pad.OnPointerUp(At(kRest));
        game.FingerUp();
        game.RunFrames(2);
        EXPECT_EQ(Controls::GetAxis("Horizontal"), 0.f);
    }
}

TEST_F(TouchPads, ALookSwitcherWithoutItsPartsSaysWhichAndGivesUp) {
    Object& aim = AddImage(canvas, "Aim", {{1000.f, 100.f}, {1200.f, 300.f}});
    game::LookControlsSwitcher& switcher = aim.Add<game::LookControlsSwitcher>();
    game.RunFrames();
    // The three parts are all looked for before it gives up; stopping at the first would leave two
    // complaints out.
    for (const char* complaint : {"Can't find TouchPad", "Can't find JoyPad", "Can't find ButtonHandler"}) {
        EXPECT_EQ(game.TakeError(complaint), 1) << complaint;
    }
    EXPECT_FALSE(switcher.IsEnabled());
}

}  // namespace
