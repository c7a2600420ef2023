#pragma once

#include <array>
#include <optional>

#include "engine/animation/skeleton.h"

namespace engine {

/// Where the elbow or knee of a two-bone limb goes when its end reaches from `root` for `target`. It bends towards the
/// direction `bend`; a target out of reach is pointed at.
Vec3 MiddleJoint(Vec3 root, Vec3 target, float upperLength, float lowerLength, Vec3 bend);

/// Where a hand or foot is wanted, in the world. Weights are clamped to 0..1.
struct LimbGoal {
    Vec3 position;
    float positionWeight = 0.f;
    Quat rotation = kNoRotation;
    float rotationWeight = 0.f;
    /// A point that the elbow or knee bends towards.
    Vec3 hint;
    float hintWeight = 0.f;
};

/// A turn of the body and head towards a point in the world. It is added to the animation, as the turn from the
/// animated object's forward direction to that point. Weights are clamped to 0..1.
struct LookGoal {
    std::optional<Vec3> point;
    float weight = 1.f;
    /// The share of the turn that the spine makes, and the share of the rest that the neck makes.
    float bodyWeight = 0.f;
    float headWeight = 1.f;
    /// 0 allows a half turn, 0.5 a quarter turn, 1 none. Towards the back the turn fades, so it never flips sides.
    float restraint = 0.5f;
};

/// What an animator is asked to do to this frame's pose.
struct IkGoals {
    LookGoal look;
    std::array<LimbGoal, kLimbCount> limbs;

    LimbGoal& operator[](Limb limb) { return limbs[static_cast<std::size_t>(limb)]; }
};

namespace detail {
class Rig;
void ApplyIk(const IkGoals& goals, const Rig& rig, Quat facing);
}  // namespace detail

}  // namespace engine
