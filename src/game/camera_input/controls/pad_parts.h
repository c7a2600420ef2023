#pragma once

#include "engine/math/vector.h"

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

/// What a pad reads from a finger that is at `position` in this frame and was at `previous` in the last. For Swipe and
/// Look the place that it came down at follows it, so that a later change of style starts from where it is.
inline engine::Vec3 FingerDelta(ControlStyle style, engine::Vec3 position, engine::Vec3 previous,
                                engine::Vec3& onDownPosition, float maxScreenSide) {
    switch (style) {
        case ControlStyle::Swipe: onDownPosition = previous; return engine::Normalized(position - previous);
        case ControlStyle::Look: onDownPosition = previous; return (position - previous) / maxScreenSide;
        default: return engine::Normalized(position - onDownPosition);
    }
}

}  // namespace game
