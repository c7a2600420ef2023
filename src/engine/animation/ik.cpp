/*
 * Bends bones that the animation has already posed. The look goal comes first, because turning the
 * spine carries along whatever hangs from it; hands and feet are then brought to their places in
 * the world. Limbs keep their bone lengths, as only rotations are set.
 */
#include "engine/animation/ik.h"

#include "engine/animation/internal/rig.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float kHalfTurn = 180.f;

void TurnInWorld(Object& bone, Quat turn) {
    bone.SetRotation(turn * bone.Rotation());
}

/// Pitch and yaw, in degrees, towards a direction in the looker's own space.
Vec2 LookAngles(Vec3 direction, float restraint) {
    const float limit = kHalfTurn * (1.f - Clamp01(restraint));
    const float yaw = Degrees(std::atan2(direction.x, direction.z));
    const float pitch = Degrees(std::atan2(-direction.y, Length(Flat(direction))));
    // Past the limit the turn shrinks to nothing straight behind, where left and right meet. With
    // restraint 0.5 the limit is 90 degrees, so a yaw of 135 is clamped to 90 and halved to 45.
    const float behind = InverseLerp(limit, kHalfTurn, std::abs(yaw));
    return glm::clamp(Vec2{pitch, yaw}, -limit, limit) * SmoothStep(1.f, 0.f, behind);
}

void Look(const LookGoal& goal, const detail::Rig& rig, Quat facing) {
    const Anatomy& parts = rig.BoundSkeleton()->Parts();
    const Object* head = parts.neck.empty() ? nullptr : rig.Bone(parts.neck.back());
    if (!head || !goal.point || goal.weight <= 0.f) return;

    const Vec2 angles =
        LookAngles(Inverse(facing) * (*goal.point - head->Position()), goal.restraint) * Clamp01(goal.weight);
    float shareSoFar = 0.f;
    Quat turnSoFar = kNoRotation;
    const auto turnChain = [&](const std::vector<int>& chain, float share) {
        for (const int index : chain) {
            shareSoFar += share / static_cast<float>(chain.size());
            const Quat turn = facing * Euler(angles.x * shareSoFar, angles.y * shareSoFar, 0.f) * Inverse(facing);
            // Parents pass their turn on, so a bone adds only what is new. With 3 spine bones, a
            // body weight of 0.3 and a yaw of 60, they end up turned by 6, 12 and 18 degrees. A
            // missing bone leaves `turnSoFar` alone, and the next one found makes up its share.
            if (Object* bone = rig.Bone(index)) TurnInWorld(*bone, turn * Inverse(std::exchange(turnSoFar, turn)));
        }
    };
    turnChain(parts.spine, Clamp01(goal.bodyWeight));
    // Uses the share really spent, so a skeleton without a spine leaves the whole turn to the
    // neck.
    turnChain(parts.neck, Clamp01(goal.headWeight) * (1.f - shareSoFar));
}

/// `usualBend` decides only for a limb that the animation holds straight.
void Reach(const LimbGoal& goal, Object& upper, Object& lower, Object& end, Vec3 usualBend) {
    constexpr float kNudge = 1e-3f;  // metres
    const Vec3 root = upper.Position();
    const Vec3 middle = lower.Position();
    const Vec3 tip = end.Position();
    const Vec3 target = Lerp(tip, goal.position, goal.positionWeight);

    // A straight limb has no bend to project, so the nudge supplies a direction; on a bent one it
    // hardly counts.
    const Vec3 animatedBend = Normalized(ProjectOnPlane(middle - root + usualBend * kNudge, tip - root));
    const Vec3 bend = Lerp(RotationBetween(tip - root, target - root) * animatedBend,
                           Normalized(ProjectOnPlane(goal.hint - root, target - root)), goal.hintWeight);
    const Vec3 newMiddle = MiddleJoint(root, target, Distance(root, middle), Distance(middle, tip), bend);

    TurnInWorld(upper, RotationBetween(middle - root, newMiddle - root));
    // Reads the end's position again, because turning the upper bone has moved it and `tip` is out
    // of date.
    TurnInWorld(lower, RotationBetween(end.Position() - newMiddle, target - newMiddle));
}

void PlaceLimb(Limb limb, const LimbGoal& goal, const detail::Rig& rig, Quat facing) {
    const Skeleton& skeleton = *rig.BoundSkeleton();
    const int endIndex = skeleton.Parts().limbEnds[static_cast<std::size_t>(limb)];
    Object* end = rig.Bone(endIndex);
    if (!end) return;

    if (goal.positionWeight > 0.f || goal.hintWeight > 0.f) {
        const int lowerIndex = skeleton[endIndex].parent;
        Object* lower = rig.Bone(lowerIndex);
        Object* upper = rig.Bone(skeleton[lowerIndex].parent);
        const bool isLeg = limb == Limb::LeftLeg || limb == Limb::RightLeg;
        if (upper && lower) Reach(goal, *upper, *lower, *end, facing * (isLeg ? kForward : kBack));
    }
    // After `Reach`, whose turns of the upper bones would otherwise carry the end away from this
    // rotation.
    if (goal.rotationWeight > 0.f) end->SetRotation(Slerp(end->Rotation(), goal.rotation, goal.rotationWeight));
}

}  // namespace

Vec3 MiddleJoint(Vec3 root, Vec3 target, float upperLength, float lowerLength, Vec3 bend) {
    const float distance = Distance(root, target);
    if (distance < kVectorTolerance) return root + Normalized(bend) * upperLength;

    // The law of cosines gives how far along the line to the target the joint is, and Pythagoras how far beside it.
    const Vec3 direction = (target - root) / distance;
    // With lengths 3 and 4 and distance 5, `along` is 1.8 and `beside` 2.4. At distance 10 it
    // would be 4.65; the clamp to 3 straightens the limb and keeps the root below from going
    // negative.
    const float along = Clamp((Square(distance) + Square(upperLength) - Square(lowerLength)) / (2.f * distance),
                              -upperLength, upperLength);
    const float beside = std::sqrt(Square(upperLength) - Square(along));
    // The rotated up axis is square to the line and on the side of `bend`, which need not be
    // square to it itself.
    return root + direction * along + LookRotation(direction, bend) * kUp * beside;
}

void detail::ApplyIk(const IkGoals& goals, const Rig& rig, Quat facing) {
    // The helpers below use the skeleton without checking it.
    if (!rig.BoundSkeleton()) return;
    Look(goals.look, rig, facing);
    for (std::size_t i = 0; i < goals.limbs.size(); ++i) PlaceLimb(static_cast<Limb>(i), goals.limbs[i], rig, facing);
}

}  // namespace engine
