#pragma once

#include <vector>

#include "engine/base/symbol.h"
#include "engine/input/key.h"

namespace engine {

/// A name for some keys, or for a movement of the mouse. The game lists them in its `GameDefinition`.
struct DesktopAxis {
    enum class Source { Keys, MouseX, MouseY, Wheel };

    Symbol name;
    std::vector<Key> positive;
    std::vector<Key> negative;
    Source source = Source::Keys;
    float scale = 1.f;  ///< per point of the mouse or notch of the wheel
    float speed = 3.f;  ///< per real second, at which the keys move the value towards -1, 0 or 1
};

// An unknown name reads 0 and false. These see a key even while a binding consumes it.
namespace desktop_axes {

float Value(Symbol name);
/// An axis is also a button, which any of its keys presses.
bool IsHeld(Symbol name);
/// In this frame.
bool WasPressed(Symbol name);
bool WasReleased(Symbol name);

}  // namespace desktop_axes
}  // namespace engine
