/*
 * Builds the shared human skeleton from the bone table in its header and hangs those bones, as
 * objects, below a model.
 */
#include "content/art/people/skeleton.h"

#include "engine/scene/object.h"

namespace content::people {

using namespace engine;

Asset<const Skeleton> HumanSkeleton() {
    return Cached([] {
        // The limbs, spine and neck are given as indices into this copy of kBones.
        return std::make_shared<const Skeleton>(std::vector(std::begin(kBones), std::end(kBones)),
                                                Anatomy{.limbEnds = {kLeftHand, kRightHand, kLeftFoot, kRightFoot},
                                                        .spine = {kSpine, kChest},
                                                        .neck = {kNeck, kHead}});
    });
}

std::vector<Object*> AddSkeleton(Object& model) {
    return HumanSkeleton()->BuildUnder(model.AddChild("metarig"));
}

}  // namespace content::people
