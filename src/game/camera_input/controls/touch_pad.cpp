/*
 * Reads a finger once a frame and writes its movement or direction, times Sensitivity, to the
 * axes. A press sets dragging and pointerData together and LetGo clears them together, so OnFrame
 * may rely on the pointer while dragging.
 */
#include "game/camera_input/controls/touch_pad.h"

#include <algorithm>

#include "engine/host/screen.h"

namespace game {

using namespace engine;

void TouchPad::OnCreate() {
    RegisterAxes();
    maxScreenSide = static_cast<float>(std::max(screen::Width(), screen::Height()));
}

void TouchPad::RegisterAxes() {
    useX = FeedsHorizontal(AxesToUse);
    useY = FeedsVertical(AxesToUse);
    if (useX) horizontalVirtualAxis.Register(HorizontalAxisName);
    if (useY) verticalVirtualAxis.Register(VerticalAxisName);
}

void TouchPad::OnPointerDown(const ui::Pointer& pointer) {
    dragging = true;
    pointerData = pointer;
    if (ControlType != ControlStyle::Absolute) onDownPosition = previousTouchPos = {pointer.position, 0.f};
}

void TouchPad::OnFrame() {
    if (!dragging) return;
    // Once this press has been read, a frame that does not find the finger keeps its last place,
    // so Swipe and Look see no movement.
    if (const std::optional<ui::Pointer> pointer = ui::FindPointer(pointerData->id))
        lastInput = {pointer->position, 0.f};
    const Vec3 position = lastInput;

    const Vec3 delta = FingerDelta(ControlType, position, previousTouchPos, onDownPosition, maxScreenSide);
    previousTouchPos = position;
    pointerDelta = delta;
    Write(delta * Sensitivity);
}

void TouchPad::LetGo() {
    dragging = false;
    pointerData.reset();
    // OnFrame writes nothing without a drag, so the last value has to be cleared here.
    Write({});
}

void TouchPad::Write(Vec3 value) {
    horizontalVirtualAxis.SetValue(value.x);
    verticalVirtualAxis.SetValue(value.y);
}

}  // namespace game
