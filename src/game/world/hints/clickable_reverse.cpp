/*
 * Passes touches on a covering element to what lies beneath it. OnPointerDown records the objects
 * under the finger, and later events of that finger go to this record instead of a new hit test. A
 * record outlives the release, because a click or the end of a drag may still follow.
 */
#include "game/world/hints/clickable_reverse.h"

namespace KavoGame::GlobalComponent::Training {

using namespace engine;
using ui::Pointer;

template <class Handler>
void ClickableReverse::Forward(const Press& press, void (Handler::*event)(const Pointer&)) {
    // OnDisable empties `presses`, which the reference may point into.
    const Press copy = press;  // a handler may switch the cover off
    for (const Ref<Object>& object : copy.downPressedComponents) {
        if (object) ui::Send(*object, event, copy.pointer);
    }
}

ClickableReverse::Press* ClickableReverse::PressOf(const Pointer& pointer) {
    for (Press& press : presses) {
        if (press.pointer.id != pointer.id) continue;
        // Refreshed so that handlers receive the finger's current position.
        press.pointer = pointer;
        return &press;
    }
    return nullptr;
}

void ClickableReverse::OnPointerDown(const Pointer& pointer) {
    std::erase_if(presses, [&](const Press& press) { return press.pointer.id == pointer.id; });
    std::vector<Ref<Object>> below = ui::HitTestAll(pointer.position);
    // Sending the event to the cover itself would bring it back here without end.
    std::erase(below, Ref{Self()});
    Forward(presses.emplace_back(Press{pointer, std::move(below)}), &PressHandler::OnPointerDown);
}

void ClickableReverse::OnPointerUp(const Pointer& pointer) {
    Press* press = PressOf(pointer);
    if (press && std::exchange(press->isDown, false)) Forward(*press, &PressHandler::OnPointerUp);
}

void ClickableReverse::OnClick(const Pointer& pointer) {
    if (const Press* press = PressOf(pointer)) Forward(*press, &PressHandler::OnClick);
}

void ClickableReverse::OnDrag(const Pointer& pointer) {
    Press* press = PressOf(pointer);
    if (!press) return;
    press->isDragged = true;
    Forward(*press, &DragHandler::OnDrag);
}

void ClickableReverse::OnDragEnd(const Pointer& pointer) {
    Press* press = PressOf(pointer);
    if (press && std::exchange(press->isDragged, false)) Forward(*press, &DragHandler::OnDragEnd);
}

void ClickableReverse::OnDisable() {
    // The list is taken out first, so handlers that call back find no press to end twice.
    for (const Press& press : std::exchange(presses, {})) {
        if (press.isDown) Forward(press, &PressHandler::OnPointerUp);
        if (press.isDragged) Forward(press, &DragHandler::OnDragEnd);
    }
}

}  // namespace KavoGame::GlobalComponent::Training
