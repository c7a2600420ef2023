/*
 * Runs all enabled animators and clip players once a frame. Enabling and disabling a component
 * keeps the registry up to date, and Update passes each running one its share of the frame's time.
 */
#include "engine/animation/animated.h"

#include "engine/animation/internal/rig.h"
#include "engine/base/log.h"
#include "engine/scene/hook_calls.h"
#include "engine/scene/registry.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

PerRun<Registry<Animated>> registry;
PerRun<std::vector<Animated*>> due;  // a copy, because events and hooks switch things on and off

}  // namespace

void animation::Update() {
    due->assign(registry->Items().begin(), registry->Items().end());
    for (Animated* animated : *due) {
        // Something earlier in the pass may have switched this one off. One that is switched on
        // during the pass is not in the copy and waits for the next frame.
        if (!animated->IsRunning()) continue;
        // Real time is capped, so a long stall does not make the animation leap.
        const float seconds = animated->isRealTime ? std::min(time::RealDelta(), time::kLongestFrame) : time::Delta();
        animated->Animate(seconds * animated->speed);
    }
}

Animated::Animated() : rig(std::make_unique<detail::Rig>()) {}

// Defined here because the header only declares Rig, and the unique_ptr needs the whole type to
// delete it.
Animated::~Animated() = default;

void Animated::SetSpeed(float factor) {
    if (!std::isfinite(factor)) return log::Error("{}: refused an animation speed that is not finite", Self().Path());
    speed = factor;
}

void Animated::OnEnable() {
    registry->Add(*this);
}

void Animated::OnDisable() {
    registry->Remove(*this);
}

void Animated::SendEvents() {
    for (const detail::ClipEvent* event : events) Self().Send(event->message, event->argument);
    events.clear();
}

}  // namespace engine
