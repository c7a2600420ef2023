#pragma once

#include <array>
#include <optional>

#include "engine/math/rotation.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + Normalized(direction) * distance; }
};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) * 0.5f; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    /// The lower edges belong to the rectangle, the upper ones do not.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    constexpr Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts empty, ready to `Include` points.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static constexpr Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    constexpr Vec3 Size() const { return max - min; }
    constexpr Vec3 Center() const { return (min + max) * 0.5f; }
    constexpr bool IsEmpty() const { return max.x < min.x || max.y < min.y || max.z < min.z; }
    constexpr Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return Overlaps({point, point}); }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// The smallest box around this one once it is placed at `pose`.
    Bounds Placed(const Pose& pose) const;
};

/// The points where Dot(normal, point) + offset is 0.
struct Plane {
    Vec3 normal = kUp;
    float offset = 0.f;

    static Plane Through(Vec3 point, Vec3 normal);

    /// Positive on the side that the normal points to.
    float SignedDistance(Vec3 point) const { return Dot(normal, point) + offset; }
    /// How far along `ray` the plane is, if it is ahead.
    std::optional<float> Intersect(const Ray& ray) const;
};

/// What a camera sees: six planes that face inwards.
struct Frustum {
    std::array<Plane, 6> planes;

    /// From a matrix that maps the visible space to -1..1 on all three axes.
    static Frustum FromMatrix(const Mat4& viewProjection);

    /// Never misses a visible box, but may accept one that is just outside a corner.
    bool Overlaps(const Bounds& bounds) const;
};

}  // namespace engine
