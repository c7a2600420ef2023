/*
 * Puts meshes on a draw list, rigid or bent by bones. Both renderers let MeshFor choose the mesh
 * for the view, then add one entry for each of its sections, with the material of the same slot.
 * The skinned one first has Bend move a copy of the vertices in the list, and uses that copy again
 * while the mesh and the list's generation stay the same.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/internal/draw_list.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

using Placement = glm::mat4x3;

/// Kept only for its memory.
PerRun<std::vector<Placement>> bonePlacements;

}  // namespace

MeshRenderer::MeshRenderer(Asset<Mesh> shape, Asset<Material> material) : mesh(std::move(shape)) {
    SetMaterial(std::move(material));
    shadow = Shadow::Near;
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Placed(Self().WorldPose()) : Bounds{};
}

const Mesh* MeshRenderer::MeshFor(const detail::DrawList& list) const {
    if (shadowMesh && list.SeenFrom().purpose != detail::View::Purpose::Picture) return shadowMesh.get();
    const Mesh* chosen = mesh.get();
    // The last level that is reached wins, which is why they must rise: with levels from 20 and
    // 60, a distance of 45 picks the first. A level without a mesh makes the result null.
    for (const DetailLevel& level : simpler) {
        if (list.DetailDistance() >= level.from) chosen = level.mesh.get();
    }
    return chosen;
}

void MeshRenderer::Submit(detail::DrawList& list) {
    const Mesh* shown = MeshFor(list);
    if (!shown) return;
    for (std::size_t slot = 0; slot < shown->Sections().size(); ++slot)
        list.AddMesh(*shown, shown->Sections()[slot], MaterialOfSlot(slot), Self().WorldPose());
}

void SkinnedMeshRenderer::Bind(std::span<const Ref<Object>> skeleton) {
    bones.clear();
    // Keeps the mesh's pose as the bone sees it now. The bone's later pose times this one carries
    // the mesh along with the bone.
    for (const Ref<Object> bone : skeleton) bones.push_back({bone, Self().WorldPose().RelativeTo(bone->WorldPose())});
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!mesh || bones.empty() || !bones.front().object) return MeshRenderer::WorldBounds();
    // However the limbs bend, they stay within about the mesh's diagonal of the first bone, which carries the rest.
    constexpr float kReachInDiagonals = 1.4f;
    const Pose carried = bones.front().object->WorldPose() * bones.front().meshInBone;
    const Bounds& rest = mesh->LocalBounds();
    if (rest.IsEmpty()) return {};
    // A rest size of 3, 4, 0 at scale 1 has a diagonal of 5, which gives 5 * 1.4 = 7 on each axis.
    return Bounds::Around(carried.Apply(rest.Center()), Vec3{Length(rest.Size() * carried.scale) * kReachInDiagonals});
}

void SkinnedMeshRenderer::Submit(detail::DrawList& list) {
    const Mesh* shown = MeshFor(list);
    if (!shown) return;
    if (shown != bentMesh || list.LooseGeneration() != bentForView) {
        bentMesh = shown;
        bentForView = list.LooseGeneration();
        firstBentVertex = list.LooseVertexCount();
        Bend(shown->Data(), list.AddLooseVertices(shown->Data().vertices));
    }
    for (std::size_t slot = 0; slot < shown->Sections().size(); ++slot)
        list.AddBentMesh(*shown, shown->Sections()[slot], MaterialOfSlot(slot), firstBentVertex);
}

// On the processor: it is done once for all passes, is far quicker than a software renderer's indexed uniforms, and
// lets a whole crowd go in one draw call.
void SkinnedMeshRenderer::Bend(const MeshData& rest, std::span<Vertex> bent) const {
    std::vector<Placement>& placements = *bonePlacements;
    placements.clear();
    for (const Bone& bone : bones)
        placements.emplace_back(
            (bone.object ? bone.object->WorldPose() * bone.meshInBone : Self().WorldPose()).Matrix());
    placements.emplace_back(Self().WorldPose().Matrix());  // for vertices without a bone
    const auto placementOf = [&](std::size_t bone) -> const Placement& {
        // An index past the bones lands on the last entry, the renderer's own pose. With no bones
        // bound that is entry 0, so the mesh is drawn rigid.
        return placements[std::min(bone, bones.size())];
    };

    for (std::size_t i = 0; i < bent.size(); ++i) {
        const SkinWeights weights = rest.skin.empty() ? SkinWeights{} : rest.skin[i];
        // Both are copied out first, because the second bone needs the rest values after the first
        // has overwritten them. The 0 in the normal keeps the translation out of it.
        const Vec4 position{bent[i].position, 1.f};
        const Vec4 normal{bent[i].normal, 0.f};
        const Placement& first = placementOf(weights.bones[0]);
        bent[i].position = first * position;
        bent[i].normal = first * normal;
        if (weights.blend == 0.f) continue;
        const Placement& second = placementOf(weights.bones[1]);
        bent[i].position = Lerp(bent[i].position, second * position, weights.blend);
        bent[i].normal = Lerp(bent[i].normal, second * normal, weights.blend);
    }
}

}  // namespace engine
