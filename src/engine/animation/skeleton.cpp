/*
 * Checks and measures a tree of bones that is kept as a list with parents first. The constructor
 * enforces that order, and the other methods lean on it: a walk up ends at the root, and a walk
 * along the list meets each parent before its children.
 */
#include "engine/animation/skeleton.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/object.h"

namespace engine {

Posture Mix(const Posture& from, const Posture& to, float t) {
    Posture mixed{glm::mix(from.rootPosition, to.rootPosition, t), from.rotations};
    for (std::size_t i = 0; i < mixed.rotations.size(); ++i) {
        // `to` needs at least as many rotations as `from`; `at` throws if it has fewer.
        mixed.rotations[i] = Normalized(glm::slerp(from.rotations[i], to.rotations.at(i), t));
    }
    return mixed;
}

Skeleton::Skeleton(std::vector<Bone> boneList, Anatomy parts) : bones(std::move(boneList)), anatomy(std::move(parts)) {
    if (bones.empty()) throw std::invalid_argument("A skeleton needs a root bone");
    for (int i = 0; i < Count(); ++i) {
        const Bone& bone = (*this)[i];
        // The first test also refuses a first bone that has a parent, since 0 or more is not below
        // its own index.
        if (bone.parent >= i || (i > 0 && bone.parent < 0)) {
            throw std::invalid_argument(fmt::format("The bone \"{}\" does not follow its parent", bone.name.Text()));
        }
    }
}

int Skeleton::IndexOf(Symbol name) const {
    for (int i = 0; i < Count(); ++i) {
        if ((*this)[i].name == name) return i;
    }
    return -1;
}

Vec3 Skeleton::Offset(int bone) const {
    const Bone& own = (*this)[bone];
    return bone == 0 ? own.joint : own.joint - (*this)[own.parent].joint;
}

bool Skeleton::IsInside(int bone, int ancestor) const {
    while (bone > ancestor) bone = (*this)[bone].parent;
    // Parents have lower indices, so a walk that has passed `ancestor` cannot meet it any more:
    // from bone 5 with parent 1 it misses 2.
    return bone == ancestor;
}

Posture Skeleton::Rest() const {
    return {bones.front().joint, std::vector<Quat>(bones.size(), kNoRotation)};
}

Pose Skeleton::Locate(const Posture& posture, int bone) const {
    const Quat rotation = posture.rotations[static_cast<std::size_t>(bone)];
    if (bone == 0) return {posture.rootPosition, rotation};
    // The offsets are those at rest, so a posture shifts the root and merely turns the rest.
    return Locate(posture, (*this)[bone].parent) * Pose{Offset(bone), rotation};
}

std::vector<Object*> Skeleton::BuildUnder(Object& parent) const {
    std::vector<Object*> objects;
    for (int i = 0; i < Count(); ++i) {
        const Bone& bone = (*this)[i];
        Object& above = i == 0 ? parent : *objects[static_cast<std::size_t>(bone.parent)];
        objects.push_back(&above.AddChild(std::string{bone.name.Text()}, Offset(i)));
    }
    return objects;
}

}  // namespace engine
