#pragma once

#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/base/per_run.h"

// The one skeleton of every person and robot.
//
// The bind pose is 1.8 m tall and stands on y = 0, facing +z, with its left side at -x. Legs and arms are straight and
// hang plumb; the hands are loose fists, palms to the thighs and thumbs forward. No bone is turned, so a bone's space
// is the model's, moved to its joint. For a child or a giant, scale the model's object evenly: strides follow.
namespace content::people {

/// Bone indices, as skin weights use them. A bone begins at the joint named beside it.
enum Bone : int {
    kHips,
    kSpine,  ///< the waist
    kChest,  ///< the lowest ribs
    kNeck,
    kHead,          ///< level with the jaw
    kLeftShoulder,  ///< the inner end of the collar bone
    kLeftUpperArm,
    kLeftForearm,
    kLeftHand,
    kRightShoulder,
    kRightUpperArm,
    kRightForearm,
    kRightHand,
    kLeftThigh,
    kLeftShin,
    kLeftFoot,  ///< the ankle
    kLeftToes,  ///< the ball of the foot
    kRightThigh,
    kRightShin,
    kRightFoot,
    kRightToes,
    kBoneCount,
};

/// The bones' names and joints in the bind pose, by `Bone`.
inline constexpr engine::Skeleton::Bone kBones[kBoneCount] = {
    {"hips", -1, {0.f, 0.98f, 0.f}},
    {"spine", kHips, {0.f, 1.08f, 0.f}},
    {"chest", kSpine, {0.f, 1.26f, 0.f}},
    {"neck", kChest, {0.f, 1.50f, 0.f}},
    {"head", kNeck, {0.f, 1.58f, 0.f}},
    {"leftShoulder", kChest, {-0.05f, 1.44f, 0.f}},
    {"leftUpperArm", kLeftShoulder, {-0.21f, 1.44f, 0.f}},
    {"leftForearm", kLeftUpperArm, {-0.21f, 1.15f, 0.f}},
    {"leftHand", kLeftForearm, {-0.21f, 0.89f, 0.f}},
    {"rightShoulder", kChest, {0.05f, 1.44f, 0.f}},
    {"rightUpperArm", kRightShoulder, {0.21f, 1.44f, 0.f}},
    {"rightForearm", kRightUpperArm, {0.21f, 1.15f, 0.f}},
    {"rightHand", kRightForearm, {0.21f, 0.89f, 0.f}},
    {"leftThigh", kHips, {-0.10f, 0.93f, 0.f}},
    {"leftShin", kLeftThigh, {-0.10f, 0.51f, 0.f}},
    {"leftFoot", kLeftShin, {-0.10f, 0.09f, 0.f}},
    {"leftToes", kLeftFoot, {-0.10f, 0.02f, 0.14f}},
    {"rightThigh", kHips, {0.10f, 0.93f, 0.f}},
    {"rightShin", kRightThigh, {0.10f, 0.51f, 0.f}},
    {"rightFoot", kRightShin, {0.10f, 0.09f, 0.f}},
    {"rightToes", kRightFoot, {0.10f, 0.02f, 0.14f}},
};

/// To the top of the head.
inline constexpr float kHeight = 1.8f;
/// The sole lies on y = 0 between these two z. Clips roll the foot over them.
inline constexpr float kHeelZ = -0.07f;
inline constexpr float kToeTipZ = 0.21f;

/// The local pose, under either hand bone, of something held. Model such a thing with the middle of its handle at the
/// origin and the handle along y: a blade or a bat points to +y, a barrel to +z.
inline constexpr engine::Pose kGrip{{0.f, -0.08f, 0.f}, engine::Quat{0.70710678f, 0.70710678f, 0.f, 0.f}};

constexpr engine::Vec3 Joint(Bone bone) {
    return kBones[bone].joint;
}

/// The same bone of the other side; the bone itself for one in the middle.
constexpr Bone Opposite(Bone bone) {
    constexpr int kBonesInLimb = 4;
    if (bone < kLeftShoulder) return bone;
    return static_cast<Bone>(bone + (Joint(bone).x < 0.f ? kBonesInLimb : -kBonesInLimb));
}

engine::Asset<const engine::Skeleton> HumanSkeleton();

/// Adds "metarig" to `model`, and the bones below that, in the bind pose. Returns them by `Bone`.
std::vector<engine::Object*> AddSkeleton(engine::Object& model);

}  // namespace content::people
