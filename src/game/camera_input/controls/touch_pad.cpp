#include "game/camera_input/controls/touch_pad.h"

namespace game {

using namespace engine;

void TouchPad::OnPointerDown(const ui::Pointer& pointer) {
    finger = pointer.id;
    lastInput = pointer.position;
    tracker.Begin(pointer.position, ControlType);
}

void TouchPad::OnFrame() {
    if (!finger) return;
    if (const std::optional<ui::Pointer> pointer = ui::FindPointer(*finger)) lastInput = pointer->position;
    axes.Write(tracker.Track(lastInput, ControlType) * Sensitivity);
}

void TouchPad::LetGo() {
    finger.reset();
    axes.Write({});
}

}  // namespace game
