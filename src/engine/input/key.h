#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A key, named after what a US keyboard has in its place, or a mouse button.
enum class Key : std::uint8_t {
    // clang-format off
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down,
    Space, Enter, Escape, Tab, Backspace, Delete, Home, End, PageUp, PageDown,
    Minus, Equals, LeftBracket, RightBracket, Comma, Period,
    CapsLock, LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    MouseLeft, MouseRight, MouseMiddle,
    // clang-format on
};

inline constexpr int kKeyCount = static_cast<int>(Key::MouseMiddle) + 1;

constexpr bool IsMouseButton(Key key) {
    return key >= Key::MouseLeft;
}

/// Short enough for a key cap: "W", "Space", "Shift", "LMB".
std::string_view KeyLabel(Key key);

}  // namespace engine
