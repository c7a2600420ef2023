/*
 * Switches the rig to mobile input and hangs the touch controls under one new child object. The
 * two helpers make a control and name the inputs that it stands for; the rest of the setup differs
 * from control to control. Positions and sizes are fractions of the screen.
 */
#include "content/art/kit/drawing.h"
#include "content/scenes/demos/stage.h"
#include "engine/render/texture.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/mobile/mobile_controls.h"

namespace content::demos {
namespace {

using namespace engine;
using namespace KavoGame::Character::Input;
using namespace Mobile;

/// A disc with a white rim.
ControlTexture Knob(std::string name, Color fill) {
    Drawing drawing{Rect{}.Grown(1.f), 64.f};
    drawing.Fill(Disc({}, 0.98f), fill).FillAll(std::array{Disc({}, 0.98f), Disc({}, 0.92f)}, kWhite);
    return {std::move(name), MakeTexture(drawing.Result(), {.mipmaps = true})};
}

template <class Kind>
Kind& AddControl(Object& object, Symbol name, Symbol secondName = {}) {
    // A control for a single input leaves the second name at its default.
    Kind& control = object.Add<Kind>();
    control.InputKey0 = name;
    control.InputKey1 = secondName;
    return control;
}

/// The areas stand in a column at the right edge.
template <class Kind>
Kind& AddArea(Object& object, Symbol name, float top) {
    Kind& area = AddControl<Kind>(object, name);
    area.Position = {0.79f, top};
    area.Size = {0.2f, 0.31f};
    return area;
}

}  // namespace

void AddTouchControls(const CameraRig& rig) {
    const Color shade = kBlack.WithAlpha(0.45f);
    // The rig must hold an input manager, switched on or not: the result is used without a check.
    rig.root.GetInChildren<InputManager>(Search::InactiveToo)->MobileInput = true;
    Object& object = rig.root.AddChild("MobileControls");
    object.Add<MobileControls>();

    auto& stick = AddControl<Stick>(object, "Horizontal", "Vertical");
    stick.MoveControlsCircle = Knob("Ring", shade);
    stick.MoveControlsHit = Knob("Knob", theme::kAccent);

    // While the button is on, a drag on the right turns the view.
    auto& panel = AddControl<CameraPanel>(object, "Mouse X", "Mouse Y");
    panel.Side = ControlSide::Right;
    panel.Sensitivity = Vec2{0.15f};
    auto& button = AddControl<Button>(object, "RotatePan");
    button.Toggle = true;
    button.Position = {0.68f, 0.82f};
    // 0.133 / 0.075 is about 16 / 9, so the button looks square on a 16:9 screen. It ends at
    // 0.755, left of the areas, which begin at 0.79.
    button.Size = {0.075f, 0.133f};
    button.TextureDefault = Knob("Off", shade);
    button.TexturePressed = Knob("On", theme::kAccent);

    // The three areas end at 0.33, 0.655 and 0.98, which leaves a gap of 0.015 between neighbours.
    // A change of the height in AddArea must move these tops too.
    AddArea<Pan>(object, "Pan", 0.02f);
    AddArea<Zoom>(object, "Zoom", 0.345f).ReverseZoom = true;  // spreading the fingers moves in
    AddArea<Rotate>(object, "Rotate", 0.67f).Sensitivity = 2.f;
}

}  // namespace content::demos
