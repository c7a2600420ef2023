#pragma once

#include <optional>
#include <vector>

#include "engine/physics/internal/shape.h"

// The geometry of two shapes, `a` and `b`. Two triangle meshes never meet.
namespace engine::detail {

/// Where `a` is nearest to `b`, or deepest in it.
struct Gap {
    /// On `b`.
    Vec3 point;
    /// From `b` to `a`.
    Vec3 normal = kUp;
    /// Negative when they overlap.
    float distance = kInfinity;

    Vec3 PointOnA() const { return point + normal * distance; }
    /// The same gap with `a` and `b` exchanged.
    Gap Reversed() const { return {PointOnA(), -normal, distance}; }
};

/// How far something travelled before it met a shape, and the gap by then.
struct Impact {
    float distance = 0.f;
    Gap gap;
};

/// Exact if the two are within `range`, and otherwise some gap that is wider.
Gap SmallestGap(const Shape& a, const Shape& b, float range = 0.f);
bool Overlap(const Shape& a, const Shape& b);

/// Appends the places at which the two are within `range`: where it can, enough of them for one to lie on the other.
void FindTouches(const Shape& a, const Shape& b, float range, std::vector<Gap>& touches);

/// Where the ground or a wall is made of several pieces, something that slides along it meets the edge of the next
/// piece, with a normal that would kick it. If `a` only grazes one of the faces of `b`, this turns `touch` into a touch
/// of that face.
Gap SmoothedOverSeam(const Gap& touch, const Shape& a, const Shape& b);

/// Moves the convex `a` along a direction of length 1 until it is `gap` from `b`, which may be negative. If it begins
/// closer than that, it stops at once unless it is leaving.
std::optional<Impact> Sweep(const Shape& a, Vec3 direction, float length, const Shape& b, float gap = 0.f);

/// The same for a point, which misses a shape that it starts inside.
std::optional<Impact> Pierce(Vec3 origin, Vec3 direction, float length, const Shape& b);

}  // namespace engine::detail
