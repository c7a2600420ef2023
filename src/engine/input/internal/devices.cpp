/*
 * Turns the queue of host events into one picture of keys, mouse and touches per frame. BeginFrame
 * clears the last frame's changes, lets keys and touches go where that is due, then applies events
 * until one refuses; that one and those behind it wait, in order. While the mouse is free, its
 * moves and left button pass through the touch list first, and afterwards finger 0 may move the
 * mouse.
 */
#include "engine/input/internal/devices.h"

#include <algorithm>
#include <utility>

#include "engine/base/per_run.h"
#include "engine/host/screen.h"

namespace engine::detail {

Devices& Devices::Get() {
    static PerRun<Devices> devices;
    return *devices;
}

void Devices::BeginFrame() {
    // Runs while held still shows the last frame, so a key that came up there stayed consumed
    // throughout that frame.
    consumed.KeepOnly(held);
    pressed = released = {};
    typed.clear();
    mouseMotion = {};
    wheel = 0.f;
    touches.BeginFrame();

    wasInterrupted = std::exchange(mustLetGo, false);
    if (wasInterrupted || pointingOnly) ReleaseKeys();
    if (wasInterrupted) touches.CancelAll();
    if (mouseIsCaptured) touches.Cancel(TouchList::kMouse);

    // Down, up and down again of one key take three frames, one each.
    auto next = waiting.begin();
    while (next != waiting.end() && std::visit([this](const auto& event) { return Apply(event); }, *next)) ++next;
    waiting.erase(waiting.begin(), next);

    if (!mouseIsCaptured) MoveMouseWithFirstFinger();
    // Comes last, because both the events and the first finger add motion.
    if (pointingOnly) mouseMotion = {};
}

void Devices::LetGo() {
    waiting.clear();
    mustLetGo = true;
}

bool Devices::Apply(const KeyEvent& event) {
    if (event.key == Key::None) return true;
    if (pressed.Has(event.key) || released.Has(event.key)) return false;
    if (event.key == Key::MouseLeft && !mouseIsCaptured) {
        const auto action = event.down ? FingerEvent::Action::Down : FingerEvent::Action::Up;
        // If the touch has to wait, the button waits with it.
        if (!touches.Apply({TouchList::kMouse, action, mousePosition})) return false;
    }
    SetKey(event.key, event.down);
    return true;
}

bool Devices::Apply(const TextEvent& event) {
    if (!pointingOnly) typed += event.text;
    return true;
}

bool Devices::Apply(const MouseMoveEvent& event) {
    if (!mouseIsCaptured) {
        if (!touches.Apply({TouchList::kMouse, FingerEvent::Action::Move, event.position})) return false;
        mousePosition = event.position;
    }
    mouseMotion += event.motion;
    return true;
}

bool Devices::Apply(const WheelEvent& event) {
    if (!pointingOnly) wheel += event.notches;
    return true;
}

bool Devices::Apply(const FingerEvent& event) {
    return touches.Apply(event);
}

void Devices::SetKey(Key key, bool down) {
    // A down for a key that is already held is no new press. While only pointing goes on, keys can
    // still come up.
    if (held.Has(key) == down || (down && pointingOnly)) return;
    held.Set(key, down);
    (down ? pressed : released).Set(key);
}

void Devices::ReleaseKeys() {
    for (int key = 0; key < kKeyCount; ++key) SetKey(static_cast<Key>(key), false);
}

void Devices::MoveMouseWithFirstFinger() {
    const Touch* first = input::FindTouch(0);
    if (!first || first->isMouse) return;
    mousePosition = first->position;
    mouseMotion += first->motion / screen::Density();
    if (first->phase == Touch::Phase::Began || first->IsOver()) SetKey(Key::MouseLeft, !first->IsOver());
}

}  // namespace engine::detail
