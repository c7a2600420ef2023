#pragma once

#include <array>
#include <vector>

#include "engine/base/symbol.h"
#include "engine/math/rotation.h"

namespace engine {

class Object;

/// How a skeleton stands at one moment. Only the root bone moves; the others turn about their joints, so a clip also
/// fits a model whose limbs are longer or shorter.
struct Posture {
    /// In the space of the root bone's parent.
    Vec3 rootPosition;
    /// Each bone's, relative to its parent.
    std::vector<Quat> rotations;
};

/// `t` is not clamped, so that an ease can swing past its goal.
Posture Mix(const Posture& from, const Posture& to, float t);

enum class Limb { LeftArm, RightArm, LeftLeg, RightLeg };
inline constexpr int kLimbCount = 4;

/// The bones that inverse kinematics bends, by index.
struct Anatomy {
    /// The hand or foot of each `Limb`; the two bones above it are the limb. -1 where there is none.
    std::array<int, kLimbCount> limbEnds{-1, -1, -1, -1};
    /// The bones that share a turn of the body, and those that share a turn of the head, each from the lowest up.
    std::vector<int> spine;
    std::vector<int> neck;
};

/// A tree of named bones, shared by every model and clip that is made for it. At rest no bone is turned: all have the
/// model's axes.
class Skeleton {
public:
    struct Bone {
        Symbol name;
        /// The index of an earlier bone; -1 for the first, which is the root.
        int parent = -1;
        /// Where its joint is at rest, in the model's space.
        Vec3 joint;
    };

    /// Throws unless the first bone is the only root and every other comes after its parent.
    explicit Skeleton(std::vector<Bone> bones, Anatomy anatomy = {});

    int Count() const { return static_cast<int>(bones.size()); }
    const Bone& operator[](int bone) const { return bones[static_cast<std::size_t>(bone)]; }
    /// -1 if there is no such bone.
    int IndexOf(Symbol name) const;
    /// From the parent's joint to the bone's own, at rest.
    Vec3 Offset(int bone) const;
    /// Whether `bone` is `ancestor` or hangs from it.
    bool IsInside(int bone, int ancestor) const;
    const Anatomy& Parts() const { return anatomy; }

    Posture Rest() const;
    /// Where a bone is in the model's space.
    Pose Locate(const Posture& posture, int bone) const;

    /// Makes an object for each bone, at rest, below `parent`, and returns them in the bones' order.
    std::vector<Object*> BuildUnder(Object& parent) const;

private:
    std::vector<Bone> bones;
    Anatomy anatomy;
};

}  // namespace engine
