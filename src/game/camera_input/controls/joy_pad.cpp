/*
 * Turns one finger on the pad into values for up to two virtual axes. A press puts knob and ring
 * under the finger and stores its id; OnFrame then looks that finger up, moves the knob, pulls the
 * ring after it and writes either the finger's movement or the knob's deflection. Release returns
 * both to startPos and writes zeros. OnEnable decides through useX and useY which axes Write
 * feeds.
 */
#include "game/camera_input/controls/joy_pad.h"

#include <algorithm>

#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/box.h"

namespace game {

using namespace engine;

void JoyPad::TakeTransforms() {
    // Runs its body once, so the stored offsets are the first ones and not those of a pad already
    // dragged. Several entry points call it, so it does not matter which comes first.
    if (thumbRectTransform && baseRectTransform) return;
    thumbTransform = Thumb;
    baseTransform = Base;
    thumbRectTransform = ui::Box::Of(*Thumb);
    baseRectTransform = ui::Box::Of(*Base);
    thumbStartPosition = {thumbRectTransform->Offset(), 0.f};
    baseStartPosition = {baseRectTransform->Offset(), 0.f};
}

void JoyPad::ResetJoypadPosition() {
    TakeTransforms();
    thumbRectTransform->SetOffset(Vec2{thumbStartPosition});
    baseRectTransform->SetOffset(Vec2{baseStartPosition});
}

void JoyPad::OnEnable() {
    useX = FeedsHorizontal(AxesToUse);
    useY = FeedsVertical(AxesToUse);
    if (useX) horizontalVirtualAxis.Register(HorizontalAxisName);
    if (useY) verticalVirtualAxis.Register(VerticalAxisName);
    maxScreenSide = static_cast<float>(std::max(screen::Width(), screen::Height()));
}

void JoyPad::FirstRun() {
    TakeTransforms();
    // A zero startPos means that no place was taken yet; once one is, a second call changes
    // nothing. In Absolute style a press leaves onDownPosition here, and directions are measured
    // from it.
    if (startPos == Vec3{}) startPos = onDownPosition = previousTouchPos = thumbTransform->Position();
}

void JoyPad::OnPointerDown(const ui::Pointer& pointer) {
    TakeTransforms();
    thumbTransform->SetPosition({pointer.position, 0.f});
    baseTransform->SetPosition({pointer.position, 0.f});
    dragging = true;
    id = pointer.id;
    if (PadControlStyle != ControlStyle::Absolute) onDownPosition = previousTouchPos = {pointer.position, 0.f};
}

void JoyPad::OnPointerUp(const ui::Pointer&) {
    TakeTransforms();
    thumbTransform->SetPosition(startPos);
    baseTransform->SetPosition(startPos);
    dragging = false;
    id = -1;
    Write({});
}

void JoyPad::OnDisable() {
    // Must come before Unregister, so that the zeros are written while the axes are still
    // registered.
    OnPointerUp({});
    horizontalVirtualAxis.Unregister();
    verticalVirtualAxis.Unregister();
}

Vec3 JoyPad::TouchPosition() const {
    if (id == -1) return {};
    // By finger, not by place in the list: else lifting the first thumb down would whip the camera round.
    const Touch* const touch = input::FindTouch(id);
    return touch ? Vec3{touch->position, 0.f} : Vec3{};
}

void JoyPad::OnFrame() {
    if (!dragging || !(UseJoy || UsePad)) return;
    const Vec3 position = TouchPosition();
    const Vec3 ring = baseTransform->Position();
    // An axis not in use takes the ring's coordinate, so the knob cannot leave the ring that way.
    thumbTransform->SetPosition({useX ? position.x : ring.x, useY ? position.y : ring.y, 0.f});
    const Vec3 offset = thumbTransform->LocalPosition() - baseTransform->LocalPosition();

    // The ring follows the knob, and stays a range inside the screen.
    const float range = static_cast<float>(MovementRange);
    // With a range of 100, a knob 150 to the right pulls the ring 50 along, while one at 60 leaves
    // it where it is.
    const Vec3 wanted = thumbTransform->LocalPosition() - ClampLength(offset, range);
    // The parent's pivot is at the bottom right, so x is negative on the screen. For 1920 by 1080
    // and a range of 100, x stays within -1820 to -100 and y within 100 to 980.
    const Vec2 room = Vec2{screen::Size()} - range;
    baseTransform->SetLocalPosition({Clamp(wanted.x, -room.x, -range), Clamp(wanted.y, range, room.y), wanted.z});

    if (UsePad) {
        const Vec3 delta = FingerDelta(PadControlStyle, position, previousTouchPos, onDownPosition, maxScreenSide);
        pointerDelta = delta;
        previousTouchPos = position;
        // The offset dates from before the ring moved and can exceed the range; StickValue caps
        // it.
        if (UseJoy && delta == Vec3{}) pointerDelta = StickValue(offset) * JoySensitivity;
    } else {
        pointerDelta = StickValue(offset) * JoySensitivity;
    }
    Write(pointerDelta * Multipler);
}

Vec3 JoyPad::StickValue(Vec3 thumbOffset) const {
    const float range = static_cast<float>(MovementRange);
    const float limit = JoySensitivityLimit;
    if (limit < 0.f || limit >= 1.f || range <= 0.f) return {};
    const auto along = [&](float offset) {
        // The rest of the travel is stretched to full scale. With a range of 100 and a limit of
        // 0.2, an offset of 20 gives 0, 60 gives 40 / 0.8 / 100 = 0.5, and 100 gives 1.
        return Sign(offset) * Clamp(std::abs(offset) - range * limit, 0.f, range * (1.f - limit)) / (1.f - limit);
    };
    return Vec3{along(thumbOffset.x), along(thumbOffset.y), 0.f} / range;
}

void JoyPad::Write(Vec3 value) {
    if (useX) horizontalVirtualAxis.SetValue(value.x);
    if (useY) verticalVirtualAxis.SetValue(value.y);
}

}  // namespace game
