/*
 * Builds what a driver uses: a steering wheel, the pedals and the buttons for getting in and out.
 * The wheel and the steering keys feed one named axis, whereas the pedals call static setters of
 * GameControl on press and on release. The door buttons are bound to GameControl, which gets them
 * hidden.
 */
#include "content/screens/mission/car_controls.h"

#include "content/art/kit/palette.h"
#include "content/screens/controls/control_parts.h"
#include "engine/host/platform.h"
#include "game/mission/driving/game_control.h"
#include "game/mission/driving/steering_wheel.h"

namespace content::screens {

using namespace engine;
using game::GameControl;

namespace {

Part SteeringWheel(Symbol axis) {
    constexpr float kSize = 230.f;
    const Color ink = theme::kInk.WithAlpha(0.5f);
    const auto spoke = [&](Vec2 size, Vec2 anchor) {
        return Part{"Spoke"}.Size(size.x, size.y).Pin(anchor, {}).On(ui::Shape{.fill = ink}).PassThrough();
    };
    const Part rim = Part{"Rim"}.Size(kSize).Pin(ui::kCenter, {});
    // The ink is half transparent, so strokes that overlapped would show darker there. The level
    // spoke is 190 long, to fit between the two 20 wide sides of the rim. The lower one starts at
    // 20 and is 115 - 29 = 86 long, so it ends at 106, where the level one, 18 thick about 115,
    // begins.
    const Part picture = rim.On(ui::Shape{.radius = ui::Shape::kRound,
                                          .fill = theme::kNight.WithAlpha(0.3f),
                                          .outlineWidth = 20.f,
                                          .outline = ink})
                             .With({spoke({kSize - 40.f, 18.f}, ui::kCenter),
                                    spoke({18.f, kSize / 2.f - 29.f}, ui::kBottom).Pin(ui::kBottom, {0.f, 20.f})})
                             .PassThrough();

    const Part area = TouchArea("SteeringWheel").Size(kSize + 110.f).Pin(ui::kBottomLeft, {16.f, 0.f});
    // Without touch controls the bare rim still goes in, because the wheel looks up a child named
    // "Rim" to turn.
    return area.With({platform::UsesTouchControls() ? picture : rim}).Add<game::Wheel>([axis](game::Wheel& wheel) {
        wheel.WheelImage = wheel.Self().FindChild("Rim");
        wheel.MaxMinRotationAngle = 100.f;
        wheel.WheelMoveSmoothness = 10.f;
        wheel.horizontalAxisName = axis;
        // Wheel, keys and relay must share one axis name, or one of them would work on an axis
        // that the others ignore.
        wheel.Self().Add<AxisBinding>(axis.Text(), keys::kRight.Bound(), keys::kLeft.Bound());
        wheel.Self().Add<game::SteeringRelay>().axisName = axis;
    });
}

// Holding sends `pressed`, and letting go sends Value{}, which is false or 0: the brake sends -1
// and then 0. Value is deduced from both arguments, so a float setter needs 1.f and not 1.
template <class Value>
Part Pedal(const Pad& pad, void (*set)(Value), Value pressed) {
    return HeldPad(
        pad, [=] { set(pressed); }, [=] { set(Value{}); });
}

// Both door buttons take the same key, which relies on one of them showing at a time. The key cap
// names the first of the bound keys, so there must be at least one.
Part DoorButton(const std::string& label, ui::Icon icon, Kind kind) {
    const Part button = OnKeys(Button(label, kind, icon), keys::kVehicle.Bound()).Hidden();
    return platform::UsesTouchControls() ? button : button.With({KeyCap(KeyLabel(keys::kVehicle.keys.front()))});
}

}  // namespace

Part CarControls(Symbol steeringAxis, Parts morePads) {
    Parts pads{
        Pedal({"Nitro", icons::kNitro, keys::kNitro, {110.f, 255.f}, 76.f}, GameControl::VehicleShift, true)
            .Tint(palette::kEnergy),
        Pedal({"Handbrake", icons::kHandbrake, keys::kHandbrake, {240.f, 225.f}, 76.f}, GameControl::VehicleHandBrake,
              true),
        Pedal({"Brake", icons::kDown, keys::kBackward, {270.f, 90.f}, 108.f}, GameControl::VehicleAccelBack, -1.f),
        Pedal({"Accelerate", icons::kUp, keys::kForward, {115.f, 110.f}, 140.f}, GameControl::VehicleAccelForward, 1.f),
    };
    pads.insert(pads.end(), morePads.begin(), morePads.end());
    return Part{"CarControls", {SteeringWheel(steeringAxis), PadCluster(std::move(pads))}};
}

Part DoorButtons(GameControl& control) {
    const Part in = DoorButton("Get in", icons::kCar, Kind::Primary).Pin(ui::kBottom, {0.f, 112.f});
    // With touch controls the button has to clear the steering area below it, which is 230 + 110 =
    // 340 high.
    const Part out =
        DoorButton("Get out", icons::kGetOut, Kind::Secondary)
            .Pin(ui::kBottomLeft, {theme::kMargin, platform::UsesTouchControls() ? 360.f : theme::kMargin});
    return Part{"DoorButtons",
                {in.OnClick(control, &GameControl::GetInVehicle).Bind(control.getInVehicle),
                 out.OnClick(control, &GameControl::GetOutVehicle).Bind(control.getOutVehicle)}};
}

}  // namespace content::screens
