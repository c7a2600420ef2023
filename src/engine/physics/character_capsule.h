#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// An upright capsule that walks without a body: it goes where it is told, slides along walls and climbs low steps.
/// Nothing pushes it, not even gravity.
class CharacterCapsule final : public CapsuleCollider {
public:
    using CapsuleCollider::CapsuleCollider;

    /// The highest ledge that it walks up, in metres.
    float stepHeight = 0.3f;
    /// The steepest slope that counts as ground, in degrees.
    float slopeLimit = 45.f;

    /// Moves the object by as much of `offset` as the solid colliders around it allow.
    void Move(Vec3 offset);
    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return grounded; }

private:
    bool grounded = false;
};

}  // namespace engine
