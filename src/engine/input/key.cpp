/*
 * Looks up a key's printable label in a table indexed by enum value, so the labels must stand in
 * exactly the order of Key.
 */
#include "engine/input/key.h"

#include <iterator>

namespace engine {

std::string_view KeyLabel(Key key) {
    static constexpr std::string_view kLabels[] = {
        // clang-format off
        "",
        "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
        "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
        "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
        "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
        "←", "→", "↑", "↓",
        "Space", "Enter", "Esc", "Tab", "Backspace", "Del", "Home", "End", "PgUp", "PgDn",
        "-", "=", "[", "]", ",", ".",
        "Caps", "Shift", "R Shift", "Ctrl", "R Ctrl", "Alt", "R Alt",
        "LMB", "RMB", "MMB",
        // clang-format on
    };
    // Catches a missing or surplus label when compiling, but not two that are swapped.
    static_assert(std::size(kLabels) == kKeyCount);
    // The view points into static storage, so callers may keep it.
    return kLabels[static_cast<int>(key)];
}

}  // namespace engine
