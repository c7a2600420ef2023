#pragma once

#include <string>
#include <vector>

#include "engine/input/internal/key_set.h"
#include "engine/input/internal/touch_list.h"

namespace engine::detail {

/// The state behind `engine::input`: turns the host's events into one picture of the devices for each frame.
class Devices {
public:
    static Devices& Get();

    /// Applies the waiting events in order, up to the first that would undo what another did in this frame.
    void BeginFrame();
    /// Forgets the waiting events; the next frame sees every key come up and every touch cancelled.
    void LetGo();

    std::vector<InputEvent> waiting;

    KeySet held;
    KeySet pressed;
    KeySet released;
    /// Taken by a binding. A key stays so until it has come up.
    KeySet consumed;
    std::string typed;
    Vec2 mousePosition;
    Vec2 mouseMotion;
    float wheel = 0.f;
    TouchList touches;

    /// What comes up in this frame was let go by `LetGo`, not by the player.
    bool wasInterrupted = false;
    bool mouseIsCaptured = false;
    /// While something covers the whole game, only pointing goes on: keys, text, motion and the wheel are dropped.
    bool pointingOnly = false;

private:
    // False if the event has to wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const FingerEvent& event);

    void SetKey(Key key, bool down);
    void ReleaseKeys();
    void MoveMouseWithFirstFinger();

    bool mustLetGo = false;
};

}  // namespace engine::detail
