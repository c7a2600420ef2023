#pragma once

#include <functional>
#include <vector>

#include "content/art/kit/kit.h"
#include "content/art/people/skeleton.h"
#include "engine/render/mesh_renderer.h"

// What ties a model to the skeleton. Limbs are modelled on the right side, in the bind pose, and then paired.
namespace content::people {

inline constexpr float kArmX = Joint(kRightUpperArm).x;
inline constexpr float kLegX = Joint(kRightThigh).x;

/// For `Model::Weighted`: the weights of anything on that part of the body, blended across its joints.
engine::SkinWeights OnTrunk(engine::Vec3 position);
engine::SkinWeights OnArm(engine::Vec3 position);
engine::SkinWeights OnLeg(engine::Vec3 position);
engine::SkinWeights OnFoot(engine::Vec3 position);
/// Hangs from the hips, and each half of its hem goes with a thigh.
engine::SkinWeights OnSkirt(engine::Vec3 position);

/// Something of the right side, with its twin on the left.
Model Paired(Model right);
/// Without the flat ends of an upright loft, where they are hidden.
Model Open(Model loft);
/// A flat figure in the plane at `z`, whichever way its points run. It looks away from z = 0.
Model Patch(const Outline& shape, float z);
Model Patch(engine::Vec2 center, engine::Vec2 size, float z);
/// A faceted point, `size` wide and thick at `widest` of its length. Its flat side looks along `facing`.
Model Blade(engine::Vec3 root, engine::Vec3 tip, engine::Vec2 size, engine::Vec3 facing = engine::kForward,
            float widest = 0.3f);
/// A slab that stands on `base` and narrows to `topScale` at `rise` from it.
Model Plate(const std::vector<engine::Vec3>& base, engine::Vec3 rise, float topScale = 0.75f);

/// The one material of the cast, whose colours are in their vertices.
engine::Asset<engine::Material> CastMaterial();

/// Adds "Body" under `model`, bound to `bones`, which must be in the bind pose.
engine::SkinnedMeshRenderer& AddSkin(engine::Object& model, const std::vector<engine::Object*>& bones,
                                     engine::Asset<engine::Mesh> mesh);

}  // namespace content::people
