/*
 * Implements the component's own switch and passes the rest on: routines and delayed calls to the
 * scheduler, destruction to the world.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/scene/internal/clock.h"
#include "engine/scene/internal/scheduler.h"
#include "engine/scene/internal/world.h"

namespace engine {

using detail::Clock;
using detail::Scheduler;

std::size_t detail::NextComponentClassIndex() {
    // Counts from 0 in the order in which classes first ask, so that `As` can use the index as a
    // position in its table.
    static std::size_t count = 0;
    return count++;
}

void Component::SetEnabled(bool value) {
    // The new value is stored before the refresh, which can therefore read it. Before creation,
    // only the value changes.
    if (std::exchange(enabled, value) != value && created) detail::World::Get().Refresh(*this);
}

RunningRoutine Component::Run(Routine routine) {
    return Scheduler::Get().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (routineCount > 0) Scheduler::Get().StopAll(*this);
}

void Component::CallAfter(Symbol name, float seconds, std::function<void()> function) {
    // Inside a fixed step, Now() is the step's time rather than the frame's.
    Scheduler::Get().Calls().push_back(
        {.owner = this, .name = name, .due = Clock::Get().Now() + seconds, .function = std::move(function)});
}

void Component::CallEvery(Symbol name, float firstAfter, float period, std::function<void()> function) {
    CallAfter(name, firstAfter, std::move(function));
    // CallAfter has just appended the call, so it is the last one; nothing may be added in
    // between.
    Scheduler::Call& call = Scheduler::Get().Calls().back();
    call.repeats = true;
    call.period = period;
}

bool Component::IsCallPending(Symbol name) const {
    return std::ranges::any_of(Scheduler::Get().Calls(), [&](const Scheduler::Call& call) {
        return call.name == name && call.owner.Pointer() == this;
    });
}

void Component::CancelCall(Symbol name) {
    for (Scheduler::Call& call : Scheduler::Get().Calls()) {
        // The entry stays in the list without an owner, so nothing shifts during the loop and
        // IsCallPending no longer finds it.
        if (call.name == name && call.owner == this) call.owner = nullptr;
    }
}

void Destroy(Ref<Component> component) {
    if (component) detail::World::Get().Doom(*component);
}

}  // namespace engine
