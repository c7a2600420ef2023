#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// A simpler mesh that stands in from some distance on.
struct DetailLevel {
    /// Metres from the camera to the nearest point of the renderer's bounds, at High quality.
    float from = 0.f;
    /// Null to draw nothing.
    Asset<Mesh> mesh;
};

/// Draws a mesh at its object's pose. Renderers of the same mesh and material share one draw call.
///
///     crate.Add<MeshRenderer>(CrateMesh(), wood);
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(Asset<Mesh> shape = nullptr, Asset<Material> material = nullptr);

    Asset<Mesh> mesh;
    /// In rising order of distance. They must fit in the bounds of `mesh`.
    std::vector<DetailLevel> simpler;
    /// If set, this casts the shadow. It must not stick out of the meshes that are seen, or it shades them.
    Asset<Mesh> shadowMesh;

    Bounds WorldBounds() const override;

protected:
    /// Null when nothing is to be drawn.
    const Mesh* MeshFor(const detail::DrawList& list) const;

private:
    void Submit(detail::DrawList& list) override;
};

/// Draws a mesh that is bent by bones, which are objects.
///
///     body.Add<SkinnedMeshRenderer>(BodyMesh(), cloth).Bind(bones);
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    /// Ties the mesh to the bones, in the order in which its skin counts them. They must stand, relative to this
    /// object, as they did when the mesh was modelled. From then on only the bones place the mesh.
    void Bind(std::span<const Ref<Object>> skeleton);

    Bounds WorldBounds() const override;

private:
    struct Bone {
        Ref<Object> object;
        Pose meshInBone;  // where the mesh stands as the bone sees it
    };

    void Submit(detail::DrawList& list) override;
    void Bend(const MeshData& rest, std::span<Vertex> bent) const;

    std::vector<Bone> bones;
    // The shadow and the picture share one bending of the vertices.
    const Mesh* bentMesh = nullptr;
    std::uint64_t bentForView = 0;
    std::uint32_t firstBentVertex = 0;
};

}  // namespace engine
