/*
 * Turns keys, mouse, sticks and touch gestures into slot values, one `UpdateInput` for each
 * preset. Within a frame a later write to a slot replaces an earlier one, so the order of the
 * calls ranks the sources. The Offer methods skip a zero and report it, which lets a caller fall
 * back on another source. The filters and timers live in the preset object and count on being fed
 * once a frame.
 */
#include "game/camera_input/input/kit_presets.h"

#include <cmath>
#include <limits>

#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/time.h"
#include "engine/ui/debug_gui.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/input/input_wrapper.h"
#include "game/camera_input/utils/cursor_locking.h"

namespace KavoGame::Character::Input {

using namespace engine;
using namespace InputWrapper;

namespace {

constexpr float kTriggerPulled = 0.5f;
// Added per frame, whatever the frame's length: `ZoomIn` at 1 and `ZoomOut` at 0 give 0.1.
constexpr float kZoomPerKeyFrame = 0.1f;
constexpr float kHoldBeforePan = 0.01f;  // seconds

bool IsSignificant(float value) {
    return std::abs(value) > std::numeric_limits<float>::denorm_min();
}
// Squaring can lose a tiny vector: {1e-23, 0} has a squared length of 1e-46, which a float rounds
// to zero.
bool IsSignificant(Vec2 value) {
    return LengthSquared(value) > std::numeric_limits<float>::denorm_min();
}

Vec2 MoveStick() {
    return {GetAxis("Horizontal"), GetAxis("Vertical")};
}

Vec2 LookStick() {
    return {GetAxis("Horizontal_R"), GetAxis("Vertical_R")};
}

Vec2 MouseMotion() {
    return {GetAxis("Mouse X"), GetAxis("Mouse Y")};
}

// Without the window test, dragging a slider of the live parameter window would drag the view as well.
bool MouseDrags() {
    return GetButton("Pan") && !gui::HasPointer();
}

}  // namespace

bool KitInput::OnDevice() {
    return InputManager::Instance().MobileInput;
}

// The answer goes by the value alone, whatever `SetInput` did with it. A zero leaves the slot as
// an earlier source wrote it.
bool KitInput::OfferPan(InputArray& inputs, Vec2 pixel) {
    if (IsSignificant(pixel)) SetInput(inputs, InputType::Pan, pixel);
    return IsSignificant(pixel);
}

bool KitInput::OfferZoom(InputArray& inputs, float amount) {
    if (IsSignificant(amount)) SetInput(inputs, InputType::Zoom, amount);
    return IsSignificant(amount);
}

bool KitInput::OfferRotation(InputArray& inputs, Vec2 turn) {
    if (IsSignificant(turn)) SetInput(inputs, InputType::Rotate, turn);
    return IsSignificant(turn);
}

// The sample goes in first, so that the value read includes this frame. A stick at rest is written
// too, which lets the filtered movement run out.
void KitInput::UpdateMove(InputArray& inputs, Vec2 stick) {
    padFilter.AddSample(stick);
    SetInput(inputs, InputType::Move, padFilter.GetValue());
}

void KitInput::FeedMouseFilter() {
    mouseFilter.AddSample(input::MousePosition());
}

void KitInput::AdvanceDoubleClickTimer() {
    doubleClickTimeout += time::Delta();
}

// The timer holds the time since the last press. Presses 0.2 s apart count as a double click,
// those 0.4 s apart do not.
bool KitInput::TrackDoubleClick() {
    AdvanceDoubleClickTimer();
    // The exchange runs only on a press, thanks to the short circuit; otherwise the timer would
    // restart each frame.
    return input::WasPressed(Key::MouseMiddle) &&
           std::exchange(doubleClickTimeout, 0.f) < InputManager::DoubleClickTimeout;
}

void FPSInput::UpdateInput(InputArray& inputs) {
    // The mouse turns the view only while the stick rests and the cursor is locked. In all other
    // cases the stick is written, even at zero.
    const bool mouseLooks = !IsSignificant(LookStick()) && *Utils::CursorLocking::IsLocked;
    SetInput(inputs, InputType::Rotate, mouseLooks ? MouseMotion() : LookStick());
    UpdateMove(inputs, {virtual_input::Axis("Horizontal"), virtual_input::Axis("Vertical")});

    // A trigger may report as an axis and a key as a button, so either one counts.
    const auto pulled = [](Symbol name) { return GetAxis(name) > kTriggerPulled || GetButton(name); };
    SetInput(inputs, InputType::Aim, AlwaysAim || pulled("Aim"));
    SetInput(inputs, InputType::Fire, pulled("Fire"));
    SetInput(inputs, InputType::Crouch, input::IsHeld(Key::C) || GetButton("Crouch"));
    SetInput(inputs, InputType::Walk, GetButton("Walk"));
    SetInput(inputs, InputType::Jump, GetButton("Jump"));
    SetInput(inputs, InputType::Sprint, GetButton("Sprint"));
}

void OrbitInput::UpdateInput(InputArray& inputs) {
    // Fed even when the filter is off or touch is in use, so that its samples have no gap when it
    // is wanted again.
    FeedMouseFilter();
    if (OnDevice()) return ReadTouch(inputs);

    const Vec2 pointer = InputManager::Instance().FilterInput ? mouseFilter.GetValue() : input::MousePosition();
    // The slot gets where the pointer is, not how far it moved.
    if (MouseDrags()) SetInput(inputs, InputType::Pan, pointer);
    OfferZoom(inputs, GetAxis("Mouse ScrollWheel"));
    OfferRotation(inputs, LookStick());
    // Comes after the look stick and replaces it while the button is held, even if the mouse is
    // still.
    if (input::IsHeld(Key::MouseRight)) SetInput(inputs, InputType::Rotate, MouseMotion());
    // The tracker stands first because `||` would skip it while R is held, and its timer would
    // stop.
    SetInput(inputs, InputType::Reset, TrackDoubleClick() || input::IsHeld(Key::R));
    UpdateMove(inputs, MoveStick());
}

// A panning finger shuts out zoom and rotation for the frame. Otherwise a twist goes before the
// look stick.
void OrbitInput::ReadTouch(InputArray& inputs) {
    if (OfferPan(inputs, GetPan("Pan"))) return;
    OfferZoom(inputs, GetZoom("Zoom"));
    if (!OfferRotation(inputs, {GetRotation("Rotate"), 0.f})) OfferRotation(inputs, LookStick());
}

void OverheadInput::UpdateView(InputArray& inputs, bool gestures) {
    if (GetButton("RotatePan")) {
        // The sign of the enum is the way to turn and its size picks the axis: `Vertical_D` is -2,
        // so a mouse movement of 3 in y turns by -3.
        const int direction = static_cast<int>(MouseRotateDirection);
        const float motion = std::abs(direction) == 1 ? MouseMotion().x : MouseMotion().y;
        SetInput(inputs, InputType::Rotate, Vec2{Sign(static_cast<float>(direction)) * motion, 0.f});
    }
    // The zoom keys count only while the wheel is still.
    if (!OfferZoom(inputs, GetAxis("Mouse ScrollWheel"))) {
        OfferZoom(inputs, (GetAxis("ZoomIn") - GetAxis("ZoomOut")) * kZoomPerKeyFrame);
    }

    if (!OnDevice()) {
        // The difference of two bools is 1, 0 or -1, so both keys held together cancel out.
        const auto keys = static_cast<float>(GetButton("RotateLeft") - GetButton("RotateRight"));
        if (!OfferRotation(inputs, LookStick())) OfferRotation(inputs, {keys, 0.f});
    } else if (gestures) {
        OfferZoom(inputs, GetZoom("Zoom"));
        OfferRotation(inputs, {GetRotation("Rotate"), 0.f});
    }
    SetInput(inputs, InputType::Reset, input::IsHeld(Key::R));
    SetInput(inputs, InputType::Jump, GetButton("Jump"));
}

void OverheadInput::PickWaypoint(InputArray& inputs) {
    // Without a point under the pointer the slot is left as it was.
    if (const auto point = FindWaypointPosition(input::MousePosition()))
        SetInput(inputs, InputType::WaypointPos, *point);
}

void RPGInput::UpdateInput(InputArray& inputs) {
    FeedMouseFilter();
    UpdateView(inputs, true);
    AdvanceDoubleClickTimer();
    // One way of moving excludes the other. The waypoint follows the pointer for as long as the
    // button is held, while `RTSInput` sets it once, on release.
    if (MoveOption == MoveMethod::Stick) {
        UpdateMove(inputs, MoveStick());
    } else if (GetButton("Waypoint")) {
        PickWaypoint(inputs);
    }
}

void RTSInput::UpdateInput(InputArray& inputs) {
    Vec2 pointer = input::MousePosition();
    if (!OnDevice() && InputManager::Instance().FilterInput) {
        FeedMouseFilter();
        pointer = mouseFilter.GetValue();
    }
    if (!OnDevice()) DragWithMouse(inputs, pointer);
    // Pan comes first, because one that is found turns off pinch and twist in `UpdateView`.
    const bool fingerPans = OnDevice() && OfferPan(inputs, GetPan("Pan"));
    UpdateView(inputs, !fingerPans);
    AdvanceDoubleClickTimer();
    UpdateMove(inputs, MoveStick());
    if (GetButtonUp("Waypoint")) PickWaypoint(inputs);
}

void RTSInput::DragWithMouse(InputArray& inputs, Vec2 pointer) {
    // Letting go, or moving onto the debug window, starts the count again. With frames of 0.004 s
    // the timer reads 0.004, 0.008, 0.012, so the pan begins in the third.
    panTimeout = MouseDrags() ? panTimeout + time::Delta() : 0.f;
    if (panTimeout > kHoldBeforePan) SetInput(inputs, InputType::Pan, pointer);
}

}  // namespace KavoGame::Character::Input

void KavoGame::Character::Examples::TestCustomInput::OnFrame() {
    using namespace engine;
    Input::InputManager& manager = Input::InputManager::Instance();
    manager.ResetInputArray();
    const Ref<Input::CustomInput> preset = manager.GetInputPresetCurrent().As<Input::CustomInput>();
    if (!preset) return;

    preset->OnZoom(Input::InputWrapper::GetAxis("Mouse ScrollWheel"));
    // One button serves both: it pans while held and sets the waypoint on release.
    if (input::WasReleased(Key::MouseLeft)) {
        if (const auto point = preset->FindWaypointPosition(input::MousePosition())) preset->OnWaypoint(*point);
    }
    if (input::IsHeld(Key::MouseLeft)) preset->OnPan(input::MousePosition());
}
