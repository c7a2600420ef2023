#pragma once

#include <vector>

#include "engine/animation/internal/clip_data.h"

namespace engine::detail {

/// The objects that clips move, and the place where a frame's clips are mixed. Each frame: `Add` a layer's clips,
/// `EndLayer`, the same for the layers above, then `Apply`.
class Rig {
public:
    /// Finds the bones by name below `animated`, in an active model if there is one. Bones that it lacks are skipped.
    void Bind(Object& animated, Asset<const Skeleton> bones);

    /// Null if it is bound to none.
    const Skeleton* BoundSkeleton() const { return skeleton.get(); }
    /// Null for a bone that the model lacks, and for -1.
    Object* Bone(int index) const;
    /// How large the model is, by the space that its root bone stands in.
    Vec3 Scale(const Object& animated) const;

    /// A layer whose weights add up to less than 1 lets those below show through.
    void Add(const ClipData& clip, float phase, float weight);
    void EndLayer(int maskRoot = 0);
    void Apply(Object& animated);

private:
    struct Channel {
        Symbol key;
        Property property;
        Ref<Object> target;
        float value = 0.f;
        bool isDriven = false;
        float sum = 0.f;  // these two are of the layer being added
        float weight = 0.f;
    };

    void AddPosture(const Frames& frames, float phase, float weight);
    void OverrideFrom(int maskRoot);
    Channel& ChannelOf(const Track& track);
    static void Drive(Channel& channel, Object& animated);

    Asset<const Skeleton> skeleton;
    std::vector<Ref<Object>> bones;
    std::vector<Channel> channels;
    Posture posture;  // of the layers that have ended
    bool isPosed = false;
    Posture layer;  // a weighted sum, until the layer ends
    float layerWeight = 0.f;
};

}  // namespace engine::detail
