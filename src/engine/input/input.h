#pragma once

#include <span>
#include <string_view>

#include "engine/input/key.h"
#include "engine/math/vector.h"

namespace engine {

/// A finger on the screen. While the mouse is free, its left button is one too.
struct Touch {
    enum class Phase { Began, Moved, Still, Ended, Cancelled };

    int finger = 0;  ///< the lowest number that was free when it came down
    Phase phase = Phase::Began;
    Vec2 position;     ///< in pixels from the bottom left
    Vec2 motion;       ///< since the last frame
    int tapCount = 1;  ///< 2 for the second touch of a double tap, and so on
    bool isMouse = false;

    /// True in its last frame in the list.
    bool IsOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

// The devices, as they stood at the start of this frame. However short a press or a touch is, it is down for one frame
// and comes up in a later one.
namespace input {

/// A key that is bound to a control on the screen (see bindings.h) is consumed: here it reads as untouched.
bool IsHeld(Key key);
/// In this frame.
bool WasPressed(Key key);
bool WasReleased(Key key);
/// What was typed in this frame, as UTF-8.
std::string_view TypedText();

/// In pixels from the bottom left. While the mouse is free, the first finger moves it and presses its left button.
Vec2 MousePosition();
/// In points since the last frame, also while the mouse is captured.
Vec2 MouseMotion();
/// In notches since the last frame; positive is away from the player.
float Wheel();

/// In the order in which they came down.
std::span<const Touch> Touches();
/// Null if that finger is not in the list. Good until the end of the frame.
const Touch* FindTouch(int finger);

/// Of the device, in g. A desktop has no such sensor.
constexpr Vec3 Acceleration() {
    return kZero;
}

}  // namespace input
}  // namespace engine
