/*
 * Keeps the touch controls on its object up to date and answers for them by name. In a frame the
 * fingers are scanned first, then the controls update from them, and the getters read what the
 * controls hold. Zoom and rotation also depend on `isPanning`, which `GetPan` alone sets from the
 * fingers, so a caller should ask for the pan before those two. New controls go through the
 * `Create` templates, which initialise a control before its keys are set; layouts and side
 * controls build on the same path.
 */
#include "game/camera_input/mobile/mobile_controls.h"

#include "engine/base/enum_names.h"
#include "engine/storage/files.h"
#include "game/camera_input/utils/camera_instance.h"
#include "game/camera_input/utils/debug.h"

namespace KavoGame::Character::Input::Mobile {

using namespace engine;

template <class Visit>
void MobileControls::ForEachControl(Visit visit) const {
    Self().ForEach<BaseControl>(visit);
}

MobileControls& MobileControls::Instance() {
    return Utils::CameraInstance::FindOrCreate(instance, "MobileControls");
}

void MobileControls::OnCreate() {
    Initialise();
    isPanning = false;
}

// Starts from a fresh processor, so what was known of the fingers is dropped, and only then
// initialises the controls with it.
void MobileControls::Initialise() {
    instance = *this;
    touchProcessor = {};
    ForEachControl([this](BaseControl& control) { control.Init(touchProcessor); });
}

void MobileControls::OnFrame() {
    if (!instance) Initialise();
    // The controls read the fingers while they update, so scanning after them would leave them a
    // frame behind.
    touchProcessor.ScanInput();
    ForEachControl([](BaseControl& control) { control.GameUpdate(); });
}

void MobileControls::OnDebugGui() {
    ForEachControl([](BaseControl& control) { control.Draw(); });
}

// The list is separate from the object, so a caller can remove controls while walking it, as
// `CreateMasterControl` and `Deserialize` do.
std::vector<Ref<BaseControl>> MobileControls::GetControls() const {
    std::vector<Ref<BaseControl>> controls;
    ForEachControl([&](BaseControl& control) { controls.emplace_back(control); });
    return controls;
}

template <class Kind>
Kind* MobileControls::Find(Symbol name) const {
    BaseControl* first = nullptr;
    ForEachControl([&](BaseControl& control) {
        // The name may match either key, and only the first match is kept. The cast comes after
        // the search, so a control of another kind with the same name hides a later one of the
        // right kind.
        if (!first && (control.InputKey0 == name || control.InputKey1 == name)) first = &control;
    });
    return first ? first->As<Kind>() : nullptr;
}

float MobileControls::GetAxis(Symbol name) const {
    const BaseControl* const control = Find<BaseControl>(name);
    // A control with two keys serves two axes: the name in `InputKey0` reads x, the one in
    // `InputKey1` reads y. If both keys are the same, x answers.
    return control ? control->GetInputAxis()[control->InputKey0 == name ? 0 : 1] : 0.f;
}

bool MobileControls::GetButton(Symbol name) const {
    const Button* const button = Find<Button>(name);
    return button && button->IsPressed();
}

bool MobileControls::GetButtonDown(Symbol name) const {
    const Button* const button = Find<Button>(name);
    // `Begin` lasts for the frame in which the finger comes down, so this is true once for a
    // press, while `GetButton` stays true for as long as the button is pressed or toggled on.
    return button && button->State == Button::ButtonState::Begin;
}

bool MobileControls::GetButtonUp(Symbol name) const {
    const Button* const button = Find<Button>(name);
    return button && button->State == Button::ButtonState::End;
}

float MobileControls::GetZoom(Symbol name) const {
    const Zoom* const zoom = Find<Zoom>(name);
    // `isPanning` is as old as the last `GetPan` call. Without a new call, zoom stays blocked or
    // free as that call left it.
    return !isPanning && zoom && zoom->Active ? zoom->ZoomDelta : 0.f;
}

float MobileControls::GetRotation(Symbol name) const {
    const Rotate* const rotate = Find<Rotate>(name);
    return !isPanning && rotate && rotate->Active ? rotate->RotateAngle : 0.f;
}

Vec2 MobileControls::GetPan(Symbol name) {
    const Pan* const pan = Find<Pan>(name);
    // Stored as well as returned, which is why this getter is not const. With 3 operations the pan
    // is still unsure: the result is zero and zoom and rotation stay free. With 4 it is reported
    // and they give 0.
    isPanning = pan && pan->Active && pan->Operations >= Pan::kSure;
    return isPanning ? pan->PanPosition : Vec2{};
}

template <class Kind>
Kind& MobileControls::Create(Symbol name) {
    Kind& control = Self().Add<Kind>();
    // This goes before the caller's own settings, since `Init` may overwrite them: that of a
    // button sets `Side`.
    control.Init(touchProcessor);
    control.InputKey0 = name;
    return control;
}

Ref<BaseControl> MobileControls::Create(ControlType type) {
    switch (type) {
        case ControlType::Stick: return Create<Stick>();
        case ControlType::CameraPanel: return Create<CameraPanel>();
        case ControlType::Button: return Create<Button>();
        case ControlType::Zoom: return Create<Zoom>();
        case ControlType::Rotate: return Create<Rotate>();
        case ControlType::Pan: return Create<Pan>();
        // `Deserialize` relies on this empty result to pass over a type it cannot make.
        default: return {};
    }
}

Button& MobileControls::CreateButton(Symbol name) {
    return Create<Button>(name);
}

Zoom& MobileControls::CreateZoom(Symbol name) {
    return Create<Zoom>(name);
}

Rotate& MobileControls::CreateRotation(Symbol name) {
    return Create<Rotate>(name);
}

Pan& MobileControls::CreatePan(Symbol name) {
    return Create<Pan>(name);
}

Ref<BaseControl> MobileControls::CreateMasterControl(Symbol name0, Symbol name1, ControlType type, ControlSide side) {
    for (const Ref<BaseControl>& control : GetControls()) {
        // The side is cleared before the type is checked, so asking for an unsupported type still
        // removes what was there.
        if (control->Side == side) RemoveControl(control);
    }
    if (type != ControlType::Stick && type != ControlType::CameraPanel) return {};

    const Ref<BaseControl> control = Create(type);
    control->Side = side;
    control->InputKey0 = name0;
    control->InputKey1 = name1;
    return control;
}

void MobileControls::RemoveControl(Ref<BaseControl> control) {
    Utils::Debug::Destroy(control);
}

// Copies only the placement. Keys and side stay the target's own, so two controls can share a look
// and answer to different names.
void MobileControls::DuplicateBasicValues(BaseControl& target, const BaseControl& source) {
    target.Position = source.Position;
    target.Size = source.Size;
}

void MobileControls::DuplicateButtonValues(Button& target, const Button& source) {
    DuplicateBasicValues(target, source);
    target.PreserveTextureRatio = source.PreserveTextureRatio;
    target.Toggle = source.Toggle;
    target.TextureDefault = source.TextureDefault;
    target.TexturePressed = source.TexturePressed;
}

MobileControls::LayoutMap MobileControls::Serialize() const {
    LayoutMap layout;
    for (int i = 0; const Ref<BaseControl>& control : GetControls())
        layout[std::to_string(i++)] = control->SerializeJSON();
    return layout;
}

void MobileControls::Deserialize(const LayoutMap& layout) {
    for (const Ref<BaseControl>& control : GetControls()) RemoveControl(control);
    LeftPanelIndex = RightPanelIndex = 0;
    for (const auto& [number, record] : layout) {
        // `get_if` gives null both for a missing entry and for one that holds something other than
        // an int, so either case throws. The old controls have been told to go by then, and those
        // made from earlier records stay.
        const int* const type = std::get_if<int>(record.Find("Type"));
        if (!type) throw std::out_of_range("The record of a touch control lacks Type");
        if (const Ref<BaseControl> control = Create(static_cast<ControlType>(*type))) control->DeserializeJSON(record);
    }
}

bool MobileControls::LoadLayout(Layout layout) {
    // A read without a result becomes an empty text, so it gives false just as an empty file does.
    // The text itself is not parsed.
    return !files::ReadData(fmt::format("Config/MobileLayouts/{}Layout.json", NameOf(layout))).value_or("").empty();
}

}  // namespace KavoGame::Character::Input::Mobile
