/*
 * Mixes a frame's clips into one posture and a set of property values, then writes them to the
 * objects. `Add` gathers weighted sums for the current layer, `EndLayer` turns them into means and
 * lays them over the layers that ended before, and `Apply` writes the result and makes ready for
 * the next frame. Bones and tracks are summed apart, with weights of their own.
 */
#include "engine/animation/internal/rig.h"

#include "engine/base/log.h"
#include "engine/scene/hook_calls.h"

namespace engine::detail {
namespace {

Object* FindBone(Object& under, Symbol name) {
    const auto isNamed = [&](const Object& object) { return object.Name() == name.Text(); };
    Object* active = under.FindInTreeIf(Search::ActiveOnly, isNamed);
    return active ? active : under.FindInTreeIf(Search::InactiveToo, isNamed);
}

}  // namespace

void Rig::Bind(Object& animated, Asset<const Skeleton> newSkeleton) {
    skeleton = std::move(newSkeleton);
    for (Channel& channel : channels) channel.target = nullptr;
    bones.clear();
    if (!skeleton) return;

    for (int i = 0; i < skeleton->Count(); ++i) {
        // Parents come first in a skeleton, so the parent's object has already been looked up. The
        // search starts there; below a missing bone all others count as missing too.
        Object* under = i == 0 ? &animated : Bone((*skeleton)[i].parent);
        bones.emplace_back(under ? FindBone(*under, (*skeleton)[i].name) : nullptr);
    }
    posture.rotations.resize(bones.size());
    layer.rotations.resize(bones.size());
}

Object* Rig::Bone(int index) const {
    return index >= 0 && index < std::ssize(bones) ? bones[static_cast<std::size_t>(index)].Pointer() : nullptr;
}

Vec3 Rig::Scale(const Object& animated) const {
    const Object* root = Bone(0);
    return root && root->Parent() ? root->Parent()->Scale() : animated.Scale();
}

void Rig::Add(const ClipData& clip, float phase, float weight) {
    if (weight <= 0.f) return;
    // A root bone that was found means that a skeleton is bound. A clip made for another number of
    // bones moves nothing but its tracks.
    if (clip.frames && Bone(0) && clip.frames->skeleton->Count() == skeleton->Count()) {
        AddPosture(*clip.frames, phase, weight);
    }
    for (const Track& track : clip.tracks) {
        Channel& channel = ChannelOf(track);
        channel.sum += weight * ValueAt(track.keys, phase * clip.seconds,
                                        [](float from, float to, float t) { return from + (to - from) * t; });
        channel.weight += weight;
    }
}

void Rig::AddPosture(const Frames& frames, float phase, float weight) {
    // The buffer still holds what an earlier layer left in it, so the first posture of a layer
    // clears it.
    if (layerWeight == 0.f) {
        layer.rootPosition = kZero;
        std::ranges::fill(layer.rotations, Quat{0.f, 0.f, 0.f, 0.f});
    }
    const auto [rootPosition, before, after, t] = frames.At(phase);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Quat rotation = before[i] * (1.f - t) + after[i] * t;
        Quat& sum = layer.rotations[i];
        // A rotation and its negative turn alike but would cancel out in a sum, so each is added
        // with the sign that agrees with the sum so far.
        sum += rotation * (glm::dot(sum, rotation) < 0.f ? -weight : weight);
    }
    layer.rootPosition += rootPosition * weight;
    layerWeight += weight;
}

void Rig::EndLayer(int maskRoot) {
    if (layerWeight > 0.f) {
        layer.rootPosition /= layerWeight;
        for (Quat& rotation : layer.rotations) rotation *= 1.f / glm::length(rotation);
        // The first posture of a frame is taken whole, whatever its weight or mask, as nothing
        // lies below it.
        if (std::exchange(isPosed, true)) {
            OverrideFrom(maskRoot);
        } else {
            std::swap(posture, layer);
        }
        layerWeight = 0.f;
    }
    for (Channel& channel : channels) {
        if (channel.weight == 0.f) continue;
        const float value = channel.sum / channel.weight;
        // Over a 2 from the layers below, a sum of 3 with weight 0.5 is the value 6, and the mix
        // gives 4.
        channel.value = std::exchange(channel.isDriven, true) ? Lerp(channel.value, value, channel.weight) : value;
        channel.sum = channel.weight = 0.f;
    }
}

void Rig::OverrideFrom(int maskRoot) {
    if (maskRoot == 0) {
        posture.rootPosition = Lerp(posture.rootPosition, layer.rootPosition, layerWeight);
    } else {
        // Keeps the mask's root bone turned in the model's space as its own layer has it, however
        // the layers below turn its parent. The bones inside the mask follow from it.
        const Quat parent = skeleton->Locate(posture, (*skeleton)[maskRoot].parent).rotation;
        layer.rotations[static_cast<std::size_t>(maskRoot)] =
            Inverse(parent) * skeleton->Locate(layer, maskRoot).rotation;
    }
    for (int bone = maskRoot; bone < skeleton->Count(); ++bone) {
        const auto i = static_cast<std::size_t>(bone);
        if (!skeleton->IsInside(bone, maskRoot)) continue;
        posture.rotations[i] = Lerp(posture.rotations[i], layer.rotations[i], layerWeight);
    }
}

void Rig::Apply(Object& animated) {
    if (std::exchange(isPosed, false)) {
        for (std::size_t i = 0; i < bones.size(); ++i) {
            Object* bone = bones[i].Pointer();
            if (!bone) continue;
            // Clips move the root alone; the other bones stay where the model has them, which
            // keeps its own proportions.
            const Vec3 position = i == 0 ? posture.rootPosition : bone->LocalPosition();
            bone->SetLocalPose({position, posture.rotations[i], bone->LocalScale()});
        }
    }
    for (Channel& channel : channels) {
        if (std::exchange(channel.isDriven, false)) Drive(channel, animated);
    }
}

Rig::Channel& Rig::ChannelOf(const Track& track) {
    const auto found = std::ranges::find(channels, track.key, &Channel::key);
    return found != channels.end() ? *found : channels.emplace_back(Channel{track.key, track.property});
}

void Rig::Drive(Channel& channel, Object& animated) {
    const std::string& path = channel.property.path;
    // Found at first use and kept until `Bind` clears it. One that is missing is sought and
    // reported again each time.
    if (!channel.target) channel.target = path.empty() ? Ref<Object>{animated} : animated.FindChild(path);
    if (!channel.target) return log::Error("{}: has no \"{}\" for a clip to drive", animated.Path(), path);
    Guarded(animated, [&] { channel.property.set(*channel.target, channel.value); });
}

}  // namespace engine::detail
