#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/object.h"

namespace engine::ui {

inline constexpr Rect kEverywhere{Vec2{-kInfinity}, Vec2{kInfinity}};

/// Maps an object's own space to screen pixels.
struct Placement {
    Vec2 origin;
    Vec2 right{1.f, 0.f};
    Vec2 up{0.f, 1.f};

    static Placement Of(const Object& object) {
        const Pose& pose = object.WorldPose();
        return {pose.position, pose.rotation * kRight * pose.scale.x, pose.rotation * kUp * pose.scale.y};
    }

    Vec2 Apply(Vec2 point) const { return origin + right * point.x + up * point.y; }
    /// The smallest upright rectangle around `rect` once it is placed.
    Rect Around(const Rect& rect) const {
        return Rect::Around(Apply(rect.Center()), glm::abs(right * rect.Size().x) + glm::abs(up * rect.Size().y));
    }
};

}  // namespace engine::ui
