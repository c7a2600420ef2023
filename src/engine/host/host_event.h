#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/input/key.h"
#include "engine/math/vector.h"

// What a host tells the application. Positions are pixels from the bottom left.
namespace engine {

struct KeyEvent {
    Key key;
    bool down;
};

struct TextEvent {
    std::string text;
};

struct MouseMoveEvent {
    Vec2 position;
    Vec2 motion;  ///< in points
};

struct WheelEvent {
    float notches;
};

struct FingerEvent {
    enum class Action { Down, Move, Up };

    std::int64_t id;  ///< the host's own
    Action action;
    Vec2 position;
};

using InputEvent = std::variant<KeyEvent, TextEvent, MouseMoveEvent, WheelEvent, FingerEvent>;

}  // namespace engine
