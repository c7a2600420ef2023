/*
 * Places boxes, intersects rays with planes and tests boxes against a camera's view. All of it
 * rests on planes with unit normals, whose signed distance is a true length; Through and
 * FromMatrix both normalize for that reason.
 */
#include "engine/math/geometry.h"

#include <algorithm>

namespace engine {

Bounds Bounds::Placed(const Pose& pose) const {
    // An empty box has a negative size, which the absolute values below would turn into a real
    // one.
    if (IsEmpty()) return {};
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 size = Size() * pose.scale;
    // Each world axis collects the reach of all three turned sides: a box 2 wide and 1 deep,
    // turned 45 degrees about the vertical, becomes about 2.12 wide.
    return Around(pose.Apply(Center()),
                  glm::abs(axes[0] * size.x) + glm::abs(axes[1] * size.y) + glm::abs(axes[2] * size.z));
}

Plane Plane::Through(Vec3 point, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return {unit, -Dot(unit, point)};
}

std::optional<float> Plane::Intersect(const Ray& ray) const {
    const float approach = Dot(normal, Normalized(ray.direction));
    // A ray almost parallel to the plane misses, even if it starts on it.
    if (std::abs(approach) < kVectorTolerance) return std::nullopt;
    const float distance = -SignedDistance(ray.origin) / approach;
    return distance >= 0.f ? std::optional{distance} : std::nullopt;
}

Frustum Frustum::FromMatrix(const Mat4& viewProjection) {
    // A point is visible while -w <= x <= w on each axis, and each of those six tests is a plane.
    const Mat4 rows = glm::transpose(viewProjection);
    Frustum frustum;
    for (int side = 0; side < 6; ++side) {
        // Side 3, for example, is w - y >= 0.
        const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 == 0 ? 1.f : -1.f);
        const float length = Length(Vec3{plane});
        frustum.planes[static_cast<std::size_t>(side)] = {Vec3{plane} / length, plane.w / length};
    }
    return frustum;
}

bool Frustum::Overlaps(const Bounds& bounds) const {
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    return std::all_of(planes.begin(), planes.end(), [&](const Plane& plane) {
        // Tests the corner farthest along the normal; if even that is behind one plane, the whole
        // box is.
        return plane.SignedDistance(center) + Dot(glm::abs(plane.normal), half) >= 0.f;
    });
}

}  // namespace engine
