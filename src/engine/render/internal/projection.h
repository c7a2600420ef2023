#pragma once

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/math/rotation.h"

namespace engine::detail {

/// From the world to the space of an eye at `pose`, whose scale is ignored.
inline Mat4 ViewFrom(const Pose& pose) {
    const Quat back = Inverse(pose.rotation);
    return Pose{back * -pose.position, back}.Matrix();
}

inline Mat4 Perspective(float fieldOfView, float aspect, float nearClip, float farClip) {
    return glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearClip, farClip);
}

inline Mat4 Orthographic(Vec2 halfSize, float nearClip, float farClip) {
    return glm::orthoLH_NO(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, nearClip, farClip);
}

}  // namespace engine::detail
