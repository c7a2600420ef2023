/*
 * Keeps two tables by name, one for axes and one for buttons, that on-screen controls write and
 * game code reads. An axis combines the registered control's value with what keys and mouse have
 * added since the last clear. A button stores a held flag and the frames of its last press and
 * release, which are compared with the current frame on reading.
 */
#include "engine/input/virtual_input.h"

#include <unordered_map>
#include <utility>

#include "engine/base/per_run.h"
#include "engine/input/internal/frame.h"
#include "engine/math/scalar.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

struct NamedAxis {
    Ref<VirtualAxis> registered;
    float keys = 0.f;
    float motion = 0.f;
};

struct NamedButton {
    bool held = false;
    std::int64_t lastPress = INT64_MIN;
    std::int64_t lastRelease = INT64_MIN;
};

bool InPreviousFrame(std::int64_t frame) {
    // A press in frame 10 reads as pressed throughout frame 11, whoever asks first. If the release
    // came in frame 10 too, both read true in frame 11 while the button is no longer held.
    return frame == time::Frame() - 1;
}

PerRun<std::unordered_map<Symbol, NamedAxis>> axes;
PerRun<std::unordered_map<Symbol, NamedButton>> buttons;

}  // namespace

void VirtualAxis::Register(Symbol axisName) {
    // Gives up the old name only if this axis still has it; an axis that has taken it over stays
    // registered.
    if (Ref<VirtualAxis>& earlier = (*axes)[name].registered; earlier.Pointer() == this) earlier = nullptr;
    name = axisName;
    value = 0.f;
    (*axes)[name].registered = this;
}

void VirtualAxis::Unregister() {
    if (name.IsEmpty()) return;
    (*axes)[std::exchange(name, {})].registered = nullptr;
}

void VirtualButton::Press(Symbol buttonName) {
    // Changing buttons lets the old one go first. Pressing the same one again only renews its
    // press frame.
    if (held != buttonName) Release();
    held = buttonName;
    if (!held.IsEmpty()) virtual_input::Press(held);
}

void VirtualButton::Release() {
    if (!held.IsEmpty()) virtual_input::Release(std::exchange(held, {}));
}

void detail::AddToVirtualAxis(Symbol name, float steady, float motion) {
    NamedAxis& axis = (*axes)[name];
    // Adds rather than assigns, so two sources for one name sum up until the next clear.
    axis.keys += steady;
    axis.motion += motion;
}

void detail::ClearAddedAxes() {
    for (auto& [name, axis] : *axes) axis.keys = axis.motion = 0.f;
}

namespace virtual_input {

float Axis(Symbol name) {
    const NamedAxis& axis = (*axes)[name];
    // A pad at 0.5 with keys at 1 is clamped to 1; a motion of 0.25 then makes it 1.25, as mouse
    // motion is never clamped.
    const float pad = axis.registered ? axis.registered->Value() : 0.f;
    // Keys and mouse add to the axis rather than own it, or a stick that writes 0 at rest would hide them on a desktop.
    return (axis.keys == 0.f ? pad : Clamp(pad + axis.keys, -1.f, 1.f)) + axis.motion;
}

void Press(Symbol name) {
    NamedButton& button = (*buttons)[name];
    button.held = true;
    button.lastPress = time::Frame();
}

void Release(Symbol name) {
    NamedButton& button = (*buttons)[name];
    button.held = false;
    button.lastRelease = time::Frame();
}

bool IsHeld(Symbol name) {
    return (*buttons)[name].held;
}
bool WasPressed(Symbol name) {
    return InPreviousFrame((*buttons)[name].lastPress);
}
bool WasReleased(Symbol name) {
    return InPreviousFrame((*buttons)[name].lastRelease);
}

}  // namespace virtual_input
}  // namespace engine
