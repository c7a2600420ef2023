#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace engine {

/// Starts as the identity. `a * b` applies b first; `rotation * vector` turns the vector. Braces take w first.
using Quat = glm::quat;

inline constexpr Quat kNoRotation{1.f, 0.f, 0.f, 0.f};

/// Applies roll (z), then pitch (x), then yaw (y). Positive yaw turns right, positive pitch looks down.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}
/// Pitch, yaw and roll, each in 0..360.
Vec3 EulerAngles(Quat rotation);

Quat AroundAxis(Vec3 axis, float degrees);
/// Turns +z to `forward` and +y as near to `up` as it can. The identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest turn from one direction to another.
Quat RotationBetween(Vec3 from, Vec3 to);

/// Of a rotation of length 1, as all here are.
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
/// The identity for a zero quaternion.
Quat Normalized(Quat rotation);
inline bool IsFinite(Quat q) {
    return IsFinite(Vec4{q.x, q.y, q.z, q.w});
}

/// In 0..180, and exactly 0 for rotations that are `Near`.
float AngleBetween(Quat a, Quat b);
bool Near(Quat a, Quat b);

/// Both take the shorter way. `Lerp` is cheaper; `Slerp` turns at an even pace.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

/// A place, a heading and a size.
struct Pose {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;

    /// From the pose's own space to the space that it stands in.
    Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
    /// The reverse of `Apply`. An axis of scale 0 gives 0.
    Vec3 Unapply(Vec3 point) const;
    Mat4 Matrix() const;

    /// The pose of `child` in the space that this one stands in. Scales multiply axis by axis, so nothing shears.
    Pose operator*(const Pose& child) const {
        return {Apply(child.position), rotation * child.rotation, scale * child.scale};
    }
    /// The pose that, as a child of `parent`, gives this one.
    Pose RelativeTo(const Pose& parent) const;
};

}  // namespace engine
