/*
 * Holds the vector functions that are not templates; the spring itself is shared with the scalar
 * one.
 */
#include "engine/math/vector.h"

#include "engine/math/internal/spring.h"

namespace engine {

Vec3 Project(Vec3 v, Vec3 direction) {
    const Vec3 unit = Normalized(direction);
    return unit * Dot(v, unit);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Exactly opposite directions have a zero cross product, for which `Sign` gives 1: 180, not
    // -180.
    return AngleBetween(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float seconds, float maxSpeed) {
    return detail::SpringStep(current, target, velocity, smoothTime, seconds, maxSpeed);
}

}  // namespace engine
