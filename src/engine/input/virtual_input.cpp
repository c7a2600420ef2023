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

/// The last two frames in which something happened: it may happen again before the first has been read.
class Occurrences {
public:
    void Note() {
        if (latest != time::Frame()) earlier = std::exchange(latest, time::Frame());
    }
    bool InPreviousFrame() const { return latest == time::Frame() - 1 || earlier == time::Frame() - 1; }

private:
    std::int64_t latest = INT64_MIN;
    std::int64_t earlier = INT64_MIN;
};

struct NamedButton {
    int holds = 0;
    Occurrences presses;
    Occurrences releases;
};

PerRun<std::unordered_map<Symbol, NamedAxis>> axes;
PerRun<std::unordered_map<Symbol, NamedButton>> buttons;

}  // namespace

void VirtualAxis::Register(Symbol axisName) {
    Unregister();
    name = axisName;
    value = 0.f;
    (*axes)[name].registered = this;
}

void VirtualAxis::Unregister() {
    Ref<VirtualAxis>& registered = (*axes)[name].registered;
    if (registered.Pointer() == this) registered = nullptr;
}

void VirtualButton::Press(Symbol buttonName) {
    if (held == buttonName) return;
    Release();
    held = buttonName;
    if (held.IsEmpty()) return;
    NamedButton& button = (*buttons)[held];
    ++button.holds;
    button.presses.Note();
}

void VirtualButton::Release() {
    if (held.IsEmpty()) return;
    NamedButton& button = (*buttons)[std::exchange(held, {})];
    if (--button.holds == 0) button.releases.Note();
}

void detail::AddToVirtualAxis(Symbol name, float steady, float motion) {
    NamedAxis& axis = (*axes)[name];
    axis.keys += steady;
    axis.motion += motion;
}

void detail::ClearAddedAxes() {
    for (auto& [name, axis] : *axes) axis.keys = axis.motion = 0.f;
}

namespace virtual_input {

float Axis(Symbol name) {
    const NamedAxis& axis = (*axes)[name];
    const float pad = axis.registered ? axis.registered->Value() : 0.f;
    return (axis.keys == 0.f ? pad : Clamp(pad + axis.keys, -1.f, 1.f)) + axis.motion;
}

bool IsHeld(Symbol name) {
    return (*buttons)[name].holds > 0;
}
bool WasPressed(Symbol name) {
    return (*buttons)[name].presses.InPreviousFrame();
}
bool WasReleased(Symbol name) {
    return (*buttons)[name].releases.InPreviousFrame();
}

}  // namespace virtual_input
}  // namespace engine
