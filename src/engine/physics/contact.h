#pragma once

#include <span>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine {

struct ContactPoint {
    Vec3 position;
    /// Points at the receiver.
    Vec3 normal;
};

/// Two solid colliders that touch, at least one of them on a body that is not kinematic. It is told after the step to
/// each collider's body's object, or to the collider's own if it has no body, and is good only during that call.
struct Contact {
    Collider& own;
    Collider& other;
    /// The body that `other` is part of, if any.
    Ref<Body> otherBody;
    /// The deepest first. Empty only on an exit.
    std::span<const ContactPoint> points;
    /// What the receiver got in this step, in N s.
    Vec3 impulse;
    /// The other's velocity minus the receiver's, from before they met.
    Vec3 relativeVelocity;

    Vec3 Point() const { return points.empty() ? kZero : points.front().position; }
    Vec3 Normal() const { return points.empty() ? kZero : points.front().normal; }
    /// How fast the two were closing, in m/s.
    float ImpactSpeed() const { return Dot(relativeVelocity, Normal()); }
};

}  // namespace engine
