/*
 * Builds one panel of controls for walking and one for each vehicle, under a single "Controls"
 * object. AddControlPanels makes the on-foot panel first, because ControlPanels holds a reference
 * to it, and then each vehicle's builder adds a panel and puts its get-out button in the shared
 * list. The managers come last, when the on-foot panel's Animator exists to be the first one open.
 * Pads and sticks are only described until AddTo builds them, so whatever they read by reference
 * must be set by then.
 */
#include "content/screens/controls/control_panels.h"

#include "content/screens/animated.h"
#include "content/screens/controls/control_parts.h"
#include "engine/animation/animator.h"
#include "engine/host/platform.h"
#include "game/camera_input/controls/buttons.h"
#include "game/camera_input/controls/control_panels.h"
#include "game/camera_input/controls/controls_panel_manager.h"
#include "game/camera_input/controls/joy_pad.h"
#include "game/camera_input/controls/joystick.h"
#include "game/camera_input/controls/look_controls_switcher.h"
#include "game/camera_input/controls/touch_pad.h"
#include "game/core/menus/menu_panel_manager.h"

namespace content::screens {

using namespace engine;
using namespace KavoGame::GlobalComponent;

namespace {

// The negative key comes first, then the positive one.
const StickAxis kSteering{"Horizontal", keys::kLeft, keys::kRight};
const StickAxis kThrottle{"Vertical", keys::kBackward, keys::kForward};
const StickAxis kLeaning{"Lean", keys::kLeanBack, keys::kLeanForward};

// A 120-point pad placed here covers 90 to 210 points from the right and the bottom edge.
constexpr Vec2 kUnderTheThumb{150.f, 150.f};
// Seconds until the player has settled in, and can get out again.
constexpr float kOnBicycle = 1.5f;
constexpr float kInTank = 4.f;
constexpr float kOnMotorbike = 5.f;

Object& AddPanel(Object& root, std::string name, bool startsOpen) {
    return MenuPanel(Part{std::move(name)}).Hidden(!startsOpen).AddTo(root);
}

/// With touch, one button aims and fires, and its thumb goes on to look around.
Parts WeaponPads(CharacterControlPanel& panel) {
    // Without touch, aiming and firing stay on two mouse buttons, and LookArea turns the camera
    // with the mouse, so no joypad is added.
    if (!platform::UsesTouchControls()) {
        return {ButtonPad({"Aim", icons::kAim, keys::kAim}), ButtonPad({"Fire", icons::kFire, keys::kFire})};
    }
    // ButtonPad already adds a handler for "Aim". The second handler makes the same press hold
    // "Fire" too.
    const Part button = ButtonPad({"Aim", icons::kAim, keys::kFire, kUnderTheThumb, 120.f}).Do([](Object& it) {
        it.Add<game::ButtonHandler>(Symbol{"Fire"});
    });
    // RotatePad is read only when this is built, so the panel must have it by then. The joypad
    // starts disabled, with a switcher beside it that knows the touch pad.
    return {LookJoyPad(button, false)
                .Bind(panel.AimJoystick)
                .Add<game::LookControlsSwitcher>(
                    [&panel](game::LookControlsSwitcher& switcher) { switcher.TouchPad = panel.RotatePad; })};
}

Object& AddOnFootPanel(Object& root) {
    Object& object = AddPanel(root, "OnFoot", true);
    auto& panel = object.Add<CharacterControlPanel>();
    // AxisPad keeps a reference to this Ref until the pads are built, so it must live until the
    // cluster is added below.
    const Ref<game::ControlButtonManager> weaponAxis = object.Add<game::ControlButtonManager>();
    weaponAxis->AxisName = "SwitchWeapon";

    Stick(kSteering, kThrottle).Bind(panel.MoveJoystick).AddTo(object);
    Object& look = LookArea().AddTo(object);
    // The wheel feeds the same axis as the weapon pads, which send -1 and 1 through `weaponAxis`.
    look.Add<WheelBinding>("SwitchWeapon");
    panel.RotatePad = look.Add<game::TouchPad>();
    panel.RotatePad->HorizontalAxisName = "Horizontal_R";
    panel.RotatePad->VerticalAxisName = "Vertical_R";

    // The places count only with touch. Otherwise the pads stand in a row in this order.
    const Parts moving{
        ButtonPad({"Walk", icons::kWalk, keys::kWalk, {545.f, 56.f}, 56.f}),
        ButtonPad({"Crouch", icons::kCrouch, keys::kCrouch, {470.f, 56.f}, 56.f}),
        ButtonPad({"Sprint", icons::kRun, keys::kSprint, {385.f, 60.f}}),
        ButtonPad({"Jump", icons::kJump, keys::kJump, {280.f, 100.f}, 88.f}),
        ButtonPad({"ShootRope", icons::kRope, keys::kRope, {165.f, 285.f}}),
        AxisPad({"PreviousWeapon", icons::kLeft, keys::kPreviousWeapon, {52.f, 236.f}, 52.f}, weaponAxis, -1.f),
        AxisPad({"NextWeapon", icons::kRight, keys::kNextWeapon, {52.f, 300.f}, 52.f}, weaponAxis, 1.f),
        ButtonPad({"SuperKick", icons::kKick, keys::kSuperKick, {270.f, 225.f}}),
    };
    PadCluster(moving).With(WeaponPads(panel)).AddTo(object);
    return object;
}

Part GetOutPad(ControlPanels& panels) {
    return ClickPad({"GetOut", icons::kGetOut, keys::kVehicle, {64.f, 340.f}}).Bind(panels.getOutButtons);
}

void AddCarPanel(ControlPanels& panels) {
    Object& object = AddPanel(panels.root, "Car", false);
    object.Add<CarControlPanel>();
    Stick(kSteering, kThrottle).AddTo(object);
    LookJoyPad(LookArea(), true).AddTo(object);
    PadCluster({ButtonPad({"Radio", icons::kRadio, keys::kRadio, {64.f, 244.f}}), GetOutPad(panels)}).AddTo(object);
}

// The stick only steers and, if `leaning` is set, leans; the throttle comes from pedals or keys.
// `Panel` must have ButtonManager, GetInAnimationLength, Joysticks and GetOutButton.
template <class Panel>
Panel& AddPedalPanel(ControlPanels& panels, std::string name, const std::optional<StickAxis>& leaning,
                     float getInSeconds) {
    Object& object = AddPanel(panels.root, std::move(name), false);
    auto& panel = object.Add<Panel>();
    panel.ButtonManager = object.Add<game::ControlButtonManager>();
    panel.GetInAnimationLength = getInSeconds;

    Object& stick = Stick(kSteering, leaning).Bind(panel.Joysticks).AddTo(object);
    LookJoyPad(LookArea(), true).AddTo(object);
    // It starts hidden and is bound twice, to the shared list and to this panel's own
    // GetOutButton.
    Parts pads{GetOutPad(panels).Hidden().Bind(panel.GetOutButton)};
    if (platform::UsesTouchControls()) {
        // The pedals have no keys, so they are made only with touch, where no key cap is needed.
        pads.push_back(AxisPad({"Brake", icons::kDown, {}, {270.f, 100.f}, 96.f}, panel.ButtonManager, -1.f));
        pads.push_back(AxisPad({"Accelerate", icons::kUp, {}, {130.f, 130.f}, 120.f}, panel.ButtonManager, 1.f));
    }
    // Stick binds keys just for the axes it is given, and the throttle is not one of them.
    stick.Add<AxisBinding>(kThrottle.name, kThrottle.negative.Bound(), kThrottle.positive.Bound());
    PadCluster(pads).AddTo(object);
    return panel;
}

// The child must exist, so call this after PadCluster, which names it, has been added to the
// panel.
Object& PadsOf(const ControlPanel& panel) {
    return *panel.Self().FindChild("Pads");
}

}  // namespace

ControlPanels AddControlPanels(Object& canvas) {
    // An 88-point pad here spans 186 to 274 points above the bottom edge, clear of the Brake pad,
    // which ends at 148.
    constexpr Vec2 kAboveThePedals{250.f, 230.f};
    Object& root = Part{"Controls"}.AddTo(canvas);
    ControlPanels panels{root, AddOnFootPanel(root)};
    AddCarPanel(panels);

    AddPedalPanel<BikeControlPanel>(panels, "Motorbike", kLeaning, kOnMotorbike).IsMoto = true;
    const auto& bicycle = AddPedalPanel<BikeControlPanel>(panels, "Bicycle", kLeaning, kOnBicycle);
    ButtonPad({"Jump", icons::kJump, keys::kJump, kAboveThePedals, 88.f}).AddTo(PadsOf(bicycle));

    auto& tank = AddPedalPanel<TankControlPanel>(panels, "Tank", {}, kInTank);
    // With touch, the reload ring matches the Fire pad's 88 points. Without it, ActionPad ignores
    // the size it is given, so this number sets only the ring.
    const float gunSize = platform::UsesTouchControls() ? 88.f : theme::kLeastTouchSize;
    const Part reload = Ring(theme::kAccent, gunSize).Pin(ui::kCenter).PassThrough().Bind(tank.ReloadIndicator);
    ButtonPad({"Fire", icons::kFire, keys::kFire, kAboveThePedals, gunSize}).With({reload}).AddTo(PadsOf(tank));

    root.Add<game::MenuPanelManager>().FirstOpen = panels.onFoot.Get<Animator>();
    root.Add<ControlsPanelManager>();
    return panels;
}

}  // namespace content::screens
