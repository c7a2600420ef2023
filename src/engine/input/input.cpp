/*
 * Answers the game's questions about keys, text, mouse and touches from the shared `Devices`
 * state, leaving out keys that a binding has consumed.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/input/internal/devices.h"

namespace engine::input {
namespace {

using detail::Devices;

bool HasUnconsumed(const detail::KeySet& keys, Key key) {
    // Consumption is looked up by key alone, so it hides the press, the hold and the release
    // alike.
    return keys.Has(key) && !Devices::Get().consumed.Has(key);
}

}  // namespace

bool IsHeld(Key key) {
    return HasUnconsumed(Devices::Get().held, key);
}
bool WasPressed(Key key) {
    return HasUnconsumed(Devices::Get().pressed, key);
}
bool WasReleased(Key key) {
    return HasUnconsumed(Devices::Get().released, key);
}
std::string_view TypedText() {
    return Devices::Get().typed;
}
Vec2 MousePosition() {
    return Devices::Get().mousePosition;
}
Vec2 MouseMotion() {
    return Devices::Get().mouseMotion;
}
float Wheel() {
    return Devices::Get().wheel;
}
std::span<const Touch> Touches() {
    return Devices::Get().touches.Items();
}

const Touch* FindTouch(int finger) {
    const std::span<const Touch> touches = Touches();
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    // The pointer leads into the list of touches itself, so it must not be kept once that list
    // changes.
    return found == touches.end() ? nullptr : &*found;
}

}  // namespace engine::input
