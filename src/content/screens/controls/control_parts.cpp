/*
 * Describes the pads, sticks and look areas that the control panels are put together from.
 * ActionPad gives a pad its look and its keys, and the other pad functions add the component that
 * receives the press. Stick takes the left 40% of the screen and LookArea the rest. The lambdas
 * given to Do and Add run when a part is built, which may be long after the call, so what they
 * capture by reference must still exist then.
 */
#include "content/screens/controls/control_parts.h"

#include "engine/host/platform.h"
#include "game/camera_input/controls/buttons.h"
#include "game/camera_input/controls/joy_pad.h"
#include "game/camera_input/controls/joystick.h"

namespace content::screens {

using namespace engine;

namespace {

// Replaces `Pad::size` when there is no touch.
constexpr float kReminderSize = 48.f;
constexpr ui::Font kWordFont{13.f, ui::Weight::ExtraBold};
constexpr float kStickAreaWidth = 0.4f;  // of the screen
constexpr Vec2 kStickRest{190.f, 170.f};
constexpr float kRingSize = 200.f;
constexpr float kKnobSize = 84.f;
/// A look value of 1 turns the camera by 8 radians, so this is a full turn in about 2,600 points of the mouse.
constexpr float kLookPerMousePoint = 0.0003f;

/// Tells a `ControlButtonManager` of its presses, as a button's own events would.
void SetAxisWhileHeld(Object& pad, Ref<game::ControlButtonManager> axis, float value) {
    // Both handlers hold a copy of `axis`, so they don't depend on the caller's Ref.
    ui::PressEvents& events = pad.Add<ui::PressEvents>();
    events.Pressed.Add([=] { axis->SetAxis(value); });
    events.Released.Add([=] { axis->SetAxis(0.f); });
}

Part Disc(std::string name, float size, Color fill) {
    const ui::Shape disc{
        .radius = ui::Shape::kRound, .fill = fill, .outlineWidth = 2.f, .outline = theme::kInk.WithAlpha(0.45f)};
    // The pivot moves to the middle, so that the 200-point ring and the 84-point knob share one
    // centre at rest.
    const Part bare = Part{std::move(name)}.Size(size).Pin(ui::kBottomLeft, kStickRest).Do([](Object& it) {
        ui::Box::Of(it).SetPivot(ui::kCenter).SetOffset(kStickRest);
    });
    // Without touch the disc gets no shape, but the object stays, because Stick looks it up by
    // name.
    return platform::UsesTouchControls() ? bare.On(disc).PassThrough() : bare;
}

// `from` and `to` are fractions of the parent's width. The area takes its full height.
Part Spanning(const Part& area, float from, float to) {
    return area.Do([=](Object& it) { ui::Box::Of(it).SetAnchors({from, 0.f}, {to, 1.f}); });
}

void Bind(Object& stick, const StickAxis& axis) {
    stick.Add<AxisBinding>(axis.name, axis.negative.Bound(), axis.positive.Bound());
}

}  // namespace

Part ActionPad(const Pad& pad) {
    // The keys are copied out now, as `pad` is often a temporary that is gone when the part is
    // built.
    const auto bindKeys = [keys = pad.action.Bound()](Object& it) { it.Add<TapBinding>(keys); };
    if (platform::UsesTouchControls()) {
        // `place` is the pad's middle, but Pin measures to its edge: Jump at {280, 100} with size
        // 88 is pinned at {236, 56}.
        return PadButton(pad.name, pad.icon, pad.size).Pin(ui::kBottomRight, pad.place - pad.size / 2.f).Do(bindKeys);
    }
    // The cap shows the first slot of the array, so a pad used without touch needs at least one
    // key. Negative offsets put the cap below the disc and the word above it.
    const Part cap = KeyCap(KeyLabel(pad.action.keys.front())).Pin(ui::kBottom, {0.f, -22.f}).PassThrough();
    const Part word = Text(std::string{pad.action.word}, kWordFont).Shadowed().Pin(ui::kTop, {0.f, -20.f});
    return PadButton(pad.name, pad.icon, kReminderSize).With({cap, word.PassThrough()}).Do(bindKeys);
}

Part ButtonPad(const Pad& pad) {
    return ActionPad(pad).Do([name = pad.name](Object& it) { it.Add<game::ButtonHandler>(name); });
}

// Only a reference is captured, so the Ref may be bound after this call, but it must outlive the
// build, when SetAxisWhileHeld copies it.
Part AxisPad(const Pad& pad, const Ref<game::ControlButtonManager>& axis, float value) {
    return ActionPad(pad).Do([&axis, value](Object& it) { SetAxisWhileHeld(it, axis, value); });
}

Part ClickPad(const Pad& pad) {
    return ActionPad(pad).Add<ui::Button>();
}

// The delegates are copied into the part, so temporaries will do here, unlike for the Ref of
// AxisPad.
Part HeldPad(const Pad& pad, const Delegate<>& pressed, const Delegate<>& released) {
    return ActionPad(pad).Add<ui::PressEvents>([=](ui::PressEvents& events) {
        events.Pressed.Add(pressed);
        events.Released.Add(released);
    });
}

Part OnKeys(const Part& button, Keys keys) {
    return button.Do([=](Object& it) { it.Add<TapBinding>(keys); });
}

// Both forms are named "Pads", so that the cluster can be found in either. With touch each pad
// pins itself; without it the row does the placing.
Part PadCluster(Parts pads) {
    if (platform::UsesTouchControls()) return Part{"Pads", std::move(pads)};
    return Row(std::move(pads)).Named("Pads").Gap(theme::kTightGap).Pin(ui::kBottomRight, {theme::kMargin, 36.f});
}

Part Stick(const StickAxis& horizontal, const std::optional<StickAxis>& vertical) {
    // One is dark and one is light, so that they show on flagstones as well as on asphalt.
    const Part area = TouchArea("Stick").With(
        {Disc("Ring", kRingSize, theme::kNight.WithAlpha(0.3f)), Disc("Knob", kKnobSize, theme::kInk.WithAlpha(0.7f))});
    // The axes are captured as copies. The discs are found by the names given above, so the two
    // must agree.
    return Spanning(area, 0.f, kStickAreaWidth).Add<game::Joystick>([=](game::Joystick& stick) {
        stick.Thumb = stick.Self().FindChild("Knob");
        stick.Base = stick.Self().FindChild("Ring");
        stick.axesToUse = vertical ? game::AxisOption::Both : game::AxisOption::OnlyHorizontal;
        stick.horizontalAxisName = horizontal.name;
        Bind(stick.Self(), horizontal);
        // Without a vertical axis, its name and its keys stay unset.
        if (!vertical) return;
        stick.verticalAxisName = vertical->name;
        Bind(stick.Self(), *vertical);
    });
}

// The axis names match those in LookJoyPad, so the mouse and a finger feed the same two axes.
Part LookArea() {
    return Spanning(TouchArea("Look"), kStickAreaWidth, 1.f).Do([](Object& it) {
        it.Add<LookBinding>("Horizontal_R", "Vertical_R", kLookPerMousePoint);
    });
}

// Each call adds its own holder to the canvas, so the name "JoyPad" is not unique there. Knob and
// ring have no shape and serve just as the component's Thumb and Base.
Part LookJoyPad(const Part& area, bool startsEnabled) {
    return area.Add<game::JoyPad>([=](game::JoyPad& pad) {
        // On the canvas itself, whose bottom right corner the ring's limits are measured from.
        Object& holder = Part{"JoyPad", {Part{"Ring"}.Size(1.f), Part{"Knob"}.Size(1.f)}}.AddTo(pad.Self().Root());
        ui::Box::Of(holder).SetPivot(ui::kBottomRight);
        pad.Thumb = holder.FindChild("Knob");
        pad.Base = holder.FindChild("Ring");
        pad.HorizontalAxisName = "Horizontal_R";
        pad.VerticalAxisName = "Vertical_R";
        pad.PadControlStyle = game::ControlStyle::Look;
        pad.JoySensitivity = 0.005f;
        pad.JoySensitivityLimit = 0.5f;
        // False for the weapon pad on foot, which has a switcher beside it, and true for the
        // vehicles' look areas.
        pad.SetEnabled(startsEnabled);
    });
}

}  // namespace content::screens
