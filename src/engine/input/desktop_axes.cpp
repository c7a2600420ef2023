/*
 * Works out the named axes that the game defines, from keys, mouse motion or the wheel.
 * `DefineDesktopAxes` fills the list, `UpdateDesktopAxes` refreshes it, and the queries only read
 * what the last update left.
 */
#include "engine/input/desktop_axes.h"

#include <algorithm>
#include <utility>

#include "engine/base/per_run.h"
#include "engine/input/internal/devices.h"
#include "engine/input/internal/frame.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

using detail::Devices;

struct AxisState {
    DesktopAxis axis;
    float value = 0.f;
    bool held = false;
    bool wasHeld = false;
};

PerRun<std::vector<AxisState>> states;

const AxisState& StateOf(Symbol name) {
    // Gives unknown names a state at rest; it is static because the function returns a reference
    // to it.
    static const AxisState kUnknown;
    const auto found = std::ranges::find(*states, name, [](const AxisState& state) { return state.axis.name; });
    return found == states->end() ? kUnknown : *found;
}

void FollowKeys(AxisState& state, const Devices& devices) {
    const bool positive = devices.held.HasAny(state.axis.positive);
    const bool negative = devices.held.HasAny(state.axis.negative);
    // Keeps the previous answer for `WasPressed` and `WasReleased`, so this may run only once per
    // frame.
    state.wasHeld = std::exchange(state.held, positive || negative);

    const float target = static_cast<float>(positive - negative);
    if (target * state.value < 0.f) state.value = 0.f;  // the opposite key answers at once
    // At a speed of 3 the value needs a third of a second from 0 to 1. Coming from -0.6, it starts
    // from 0 and reaches 0.05 after one frame at 60 a second. Opposite keys together aim at 0,
    // though the axis counts as held.
    state.value = MoveTowards(state.value, target, state.axis.speed * time::RealDelta());
}

}  // namespace

void detail::DefineDesktopAxes(const std::vector<DesktopAxis>& axes) {
    for (const DesktopAxis& axis : axes) states->push_back({axis});
}

void detail::UpdateDesktopAxes() {
    const Devices& devices = Devices::Get();
    for (AxisState& state : *states) {
        switch (state.axis.source) {
            case DesktopAxis::Source::Keys: FollowKeys(state, devices); break;
            // Mouse and wheel axes leave `held` false, so they never count as pressed.
            case DesktopAxis::Source::MouseX: state.value = devices.mouseMotion.x * state.axis.scale; break;
            case DesktopAxis::Source::MouseY: state.value = devices.mouseMotion.y * state.axis.scale; break;
            case DesktopAxis::Source::Wheel: state.value = devices.wheel * state.axis.scale; break;
        }
    }
}

namespace desktop_axes {

float Value(Symbol name) {
    return StateOf(name).value;
}

bool IsHeld(Symbol name) {
    return StateOf(name).held;
}

bool WasPressed(Symbol name) {
    const AxisState& state = StateOf(name);
    return state.held && !state.wasHeld;
}

bool WasReleased(Symbol name) {
    const AxisState& state = StateOf(name);
    return state.wasHeld && !state.held;
}

}  // namespace desktop_axes
}  // namespace engine
