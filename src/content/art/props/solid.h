#pragma once

#include "content/art/kit/model.h"

namespace content {

/// A convex piece of the fixed world: what bodies collide with and what walkers walk on or round. It is a box unless it
/// has an inset or cut corners.
struct Solid {
    engine::Vec3 center;
    engine::Vec3 size;
    engine::Quat rotation = engine::kNoRotation;
    /// Metres by which each side leans in from the bottom to the top.
    float topInset = 0.f;
    /// Metres cut off each upright edge.
    float cornerCut = 0.f;

    /// A box that stands on the point `foot`.
    static Solid Standing(engine::Vec3 size, engine::Vec3 foot = engine::kZero);
    /// A box over a piece of the ground plan.
    static Solid Over(const engine::Rect& plan, float bottom, float top);
    /// A slab whose upper face slopes from the middle of one end to the middle of the other.
    static Solid Ramp(engine::Vec3 from, engine::Vec3 to, float width, float thickness);

    bool IsBox() const { return topInset == 0.f && cornerCut == 0.f; }
    /// The scale of `pose` must be the same on all axes.
    Solid Placed(const engine::Pose& pose) const;
    /// The part of an upright solid that lies between two heights.
    Solid Between(float low, float high) const;
    Model Shape() const;
};

}  // namespace content
