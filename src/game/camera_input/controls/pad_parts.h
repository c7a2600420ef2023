#pragma once

// What the stick, the look area and the joypad share.
namespace game {

enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

/// How a finger's place becomes a value.
enum class ControlStyle {
    Absolute,  ///< its direction from a fixed point
    Relative,  ///< its direction from where it came down
    Swipe,     ///< the direction in which it moved in this frame
    Look,      ///< how far it moved in this frame, as a share of the screen's longer side
};

constexpr bool FeedsHorizontal(AxisOption option) {
    return option != AxisOption::OnlyVertical;
}
constexpr bool FeedsVertical(AxisOption option) {
    return option != AxisOption::OnlyHorizontal;
}

}  // namespace game
