#pragma once

#include <vector>

#include "engine/host/host_event.h"
#include "engine/input/input.h"

namespace engine::detail {

/// Follows each finger from its first frame to its last.
class TouchList {
public:
    /// The id under which the mouse is a finger.
    static constexpr std::int64_t kMouse = INT64_MIN;

    /// Drops the touches that ended in the last frame, and lets the others stand still.
    void BeginFrame();
    /// False, and nothing changes, if the event has to wait for the next frame: it would hide where a touch began or
    /// that it ended.
    bool Apply(const FingerEvent& event);
    void Cancel(std::int64_t id);
    void CancelAll();

    std::span<const Touch> Items() const { return touches; }
    /// By the host's id; null if it is not in the list.
    Touch* Find(std::int64_t id);

private:
    struct Tap {
        Vec2 position;
        float time = -kInfinity;
        int count = 0;
    };

    void Begin(const FingerEvent& event);
    int LowestFreeFinger() const;

    std::vector<Touch> touches;
    std::vector<std::int64_t> hostIds;  // by finger
    Tap lastTap;
};

}  // namespace engine::detail
