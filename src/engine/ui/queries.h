#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/box.h"

// What a player can see and reach of the interface right now: for key bindings and for tests.
namespace engine::ui {

/// A pixel at which a press would reach the object or something inside it. There is none if the object is off, faded
/// out, off the screen, masked away or covered. Allocates nothing.
std::optional<Vec2> ReachablePoint(Object& object);
inline bool IsReachable(Object& object) {
    return ReachablePoint(object).has_value();
}

/// The texts that are on the screen and not faded out, without their tags, from back to front. A text that lies under
/// a panel counts.
std::vector<std::string> VisibleTexts();

/// The front-most reachable object that takes presses and has this name, or shows this text.
Ref<Object> FindPressable(std::string_view labelOrName);

/// Of the texts and controls that nothing covers: one line for each that runs off the screen or out of its box, row or
/// column, and one for each pair that overlaps.
std::vector<std::string> FindLayoutFaults();

}  // namespace engine::ui
