/*
 * Keeps the list of touches and moves each through its phases as finger events arrive. A touch
 * stays listed for the frame in which it ends, and BeginFrame removes it in the next. Apply
 * refuses an event that would overwrite a phase nobody has seen yet, so the caller must offer it
 * again after the next BeginFrame. Host ids are kept beside the list, indexed by finger number.
 */
#include "engine/input/internal/touch_list.h"

#include <algorithm>
#include <utility>

#include "engine/host/screen.h"
#include "engine/scene/time.h"

namespace engine::detail {
namespace {

/// A touch that comes this soon after another has ended, and this near, repeats its tap.
constexpr float kRepeatTapSeconds = 0.3f;
constexpr float kRepeatTapPoints = 40.f;

}  // namespace

void TouchList::BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.phase = Touch::Phase::Still;
        touch.motion = {};
    }
}

bool TouchList::Apply(const FingerEvent& event) {
    Touch* touch = Find(event.id);
    if (event.action == FingerEvent::Action::Down) {
        // A second down for a finger still on the screen is swallowed; one for a finger that has
        // just lifted waits until the old touch is removed.
        if (touch) return !touch->IsOver();
        Begin(event);
        return true;
    }

    if (!touch || touch->IsOver()) return true;
    const bool lifts = event.action == FingerEvent::Action::Up;
    // A move to the same place changes nothing, so it need not wait even in the touch's first
    // frame.
    if (!lifts && event.position == touch->position) return true;
    if (touch->phase == Touch::Phase::Began) return false;

    // Adds up, so several moves in one frame give their total.
    touch->motion += event.position - std::exchange(touch->position, event.position);
    touch->phase = lifts ? Touch::Phase::Ended : Touch::Phase::Moved;
    if (lifts) lastTap = {touch->position, time::RealNow(), touch->tapCount};
    return true;
}

void TouchList::Cancel(std::int64_t id) {
    if (Touch* touch = Find(id)) touch->phase = Touch::Phase::Cancelled;
}

void TouchList::CancelAll() {
    for (Touch& touch : touches) touch.phase = Touch::Phase::Cancelled;
}

Touch* TouchList::Find(std::int64_t id) {
    // Ids of fingers that are gone stay in hostIds, but only listed touches are searched.
    const auto found = std::ranges::find(
        touches, id, [this](const Touch& touch) { return hostIds[static_cast<std::size_t>(touch.finger)]; });
    return found == touches.end() ? nullptr : &*found;
}

void TouchList::Begin(const FingerEvent& event) {
    const int finger = LowestFreeFinger();
    if (finger == std::ssize(hostIds)) hostIds.emplace_back();
    hostIds[static_cast<std::size_t>(finger)] = event.id;

    // At a density of 2 the second tap may land up to 80 pixels away. Before any tap has ended,
    // the time of minus infinity rules out a repeat.
    const bool repeats = time::RealNow() - lastTap.time <= kRepeatTapSeconds &&
                         Distance(event.position, lastTap.position) <= kRepeatTapPoints * screen::Density();
    touches.push_back({.finger = finger,
                       .position = event.position,
                       .tapCount = repeats ? lastTap.count + 1 : 1,
                       .isMouse = event.id == kMouse});
}

int TouchList::LowestFreeFinger() const {
    // With fingers 0 and 2 down, the next one is 1.
    int finger = 0;
    while (std::ranges::find(touches, finger, &Touch::finger) != touches.end()) ++finger;
    return finger;
}

}  // namespace engine::detail
