/*
 * Lets keys and the mouse work the touch controls. Bindings enter a per-run registry when they are
 * enabled, and `UpdateAll` settles the mouse capture, clears what had been added to the virtual
 * axes and lets each running binding apply itself. A binding takes keys only while its object can
 * be reached, and marks them as consumed, which hides them from the `input::` queries. Taps reach
 * the interface as pointer events.
 */
#include "engine/input/bindings.h"

#include <algorithm>
#include <utility>

#include "engine/base/per_run.h"
#include "engine/host/platform.h"
#include "engine/input/internal/devices.h"
#include "engine/input/internal/frame.h"
#include "engine/scene/registry.h"
#include "engine/scene/time.h"
#include "engine/ui/pointer.h"
#include "engine/ui/queries.h"

namespace engine {
namespace {

using detail::Devices;

/// Long enough for a fixed step to see it.
constexpr float kWheelPressSeconds = 0.06f;
/// Neither a finger's id nor the mouse's.
constexpr int kKeyPointer = -2;

struct Bindings {
    Registry<Binding> running;
    std::vector<Ref<Binding>> updating;  // a copy, because a tap can switch bindings; kept for its capacity
    int cursorRequests = 0;
};

PerRun<Bindings> bindings;

bool IsBindable(Key key) {
    return !IsMouseButton(key) || Devices::Get().mouseIsCaptured;
}

void SendPointer(Object& object, void (ui::PressHandler::*event)(const ui::Pointer&)) {
    // An object without a reachable point still gets its event, at (0, 0), so that a pointer up is
    // not lost.
    const Vec2 position = ui::ReachablePoint(object).value_or(Vec2{});
    ui::Send(object, event, ui::Pointer{.id = kKeyPointer, .position = position, .pressPosition = position});
    ui::SteadyInterface::Unsettle();
}

}  // namespace

void Binding::UpdateAll() {
    const ui::SteadyInterface steady;  // only the taps that bindings send change it meanwhile
    const auto running = bindings->running.Items();
    // Comes before the bindings apply, since mouse buttons and `LookBinding` depend on the capture
    // that it settles.
    detail::UpdateCursor(bindings->cursorRequests == 0 && std::ranges::any_of(running, &Binding::WantsMouse));

    detail::ClearAddedAxes();
    bindings->updating.assign(running.begin(), running.end());
    for (const Ref<Binding> binding : bindings->updating) {
        // A tap of an earlier binding may have disabled this one since the copy was made.
        if (binding->IsRunning()) binding->Apply();
    }
}

bool Binding::IsLive() const {
    return ui::IsReachable(Self());
}

bool Binding::TakeHeld(std::span<const Key> keys) const {
    Devices& devices = Devices::Get();
    const auto isDown = [&](Key key) { return devices.held.Has(key) && IsBindable(key); };
    if (std::ranges::none_of(keys, isDown) || !IsLive()) return false;  // in this order: a hit test is not free
    for (const Key key : keys) {
        if (isDown(key)) devices.consumed.Set(key);
    }
    return true;
}

bool Binding::TakePressed(std::span<const Key> keys) const {
    return Devices::Get().pressed.HasAny(keys) && TakeHeld(keys);
}

void Binding::OnEnable() {
    bindings->running.Add(*this);
}

void Binding::OnDisable() {
    bindings->running.Remove(*this);
    LetGo();
}

void AxisBinding::Apply() {
    // Both sides are asked, so both have their keys consumed; held together they give 1 - 1 = 0.
    detail::AddToVirtualAxis(axis, static_cast<float>(TakeHeld(positive) - TakeHeld(negative)), 0.f);
}

void WheelBinding::Apply() {
    if (const float notches = Devices::Get().wheel; notches != 0.f && IsLive()) {
        direction = Sign(notches);
        secondsLeft = kWheelPressSeconds;
    }
    // One notch at 60 frames a second acts for four frames, as 0.06 - 3 x 0.0167 still leaves
    // 0.01. A further notch starts the time anew.
    if (secondsLeft <= 0.f) return;
    detail::AddToVirtualAxis(axis, direction * forward, 0.f);
    secondsLeft -= time::RealDelta();
}

void ButtonBinding::Apply() {
    // A key held since before the binding came alive neither presses nor releases the button: it
    // needs a fresh press.
    if (TakePressed(keys)) {
        button.Press(name);
    } else if (!TakeHeld(keys)) {
        button.Release();
    }
}

void TapBinding::Apply() {
    if (!isDown) {
        isDown = TakePressed(keys);
        if (isDown) SendPointer(Self(), &ui::PressHandler::OnPointerDown);
    } else if (!TakeHeld(keys)) {
        // Settled before `LetGo`, whose pointer up may change the interface. A binding that is no
        // longer live lets go without a click.
        const bool clicks = !Devices::Get().wasInterrupted && Devices::Get().released.HasAny(keys) && IsLive();
        LetGo();
        if (clicks) SendPointer(Self(), &ui::PressHandler::OnClick);
    }
}

void TapBinding::LetGo() {
    if (std::exchange(isDown, false)) SendPointer(Self(), &ui::PressHandler::OnPointerUp);
}

void LookBinding::Apply() {
    const Devices& devices = Devices::Get();
    if (!devices.mouseIsCaptured || devices.mouseMotion == Vec2{} || !IsLive()) return;
    detail::AddToVirtualAxis(horizontal, 0.f, devices.mouseMotion.x * scale);
    detail::AddToVirtualAxis(vertical, 0.f, devices.mouseMotion.y * scale);
}

bool LookBinding::WantsMouse() const {
    return !platform::UsesTouchControls() && time::Scale() > 0.f && IsLive();
}

void CursorRequest::OnEnable() {
    // A count, so the mouse stays free until the last of several requests has gone.
    ++bindings->cursorRequests;
}

void CursorRequest::OnDisable() {
    --bindings->cursorRequests;
}

}  // namespace engine
