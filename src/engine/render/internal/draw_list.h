#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/layers.h"

namespace engine {
class Overlay;
class Renderer;
}  // namespace engine

namespace engine::detail {

inline constexpr std::array<std::uint32_t, 6> kQuadCorners{0, 1, 2, 0, 2, 3};

/// What a list is gathered for. The shadow views keep the camera's eye, so that they choose the same levels of detail.
struct View {
    enum class Purpose { Picture, NearShadow, FarShadow };

    Purpose purpose = Purpose::Picture;
    Frustum frustum;
    LayerMask layers;
    Vec3 eye;
    Vec3 right = kRight;
    Vec3 up = kUp;
    Vec3 forward = kForward;
    bool orthographic = false;
    float detailReach = 1.f;

    /// The direction, of length 1, that is seen to point to the right of something that heads along `heading`.
    Vec3 Across(Vec3 point, Vec3 heading) const {
        return Normalized(Cross(heading, orthographic ? forward : point - eye));
    }
};

/// A running renderer with the bounds that it has in this frame.
struct Candidate {
    Renderer* renderer = nullptr;
    Bounds bounds;
    int layer = 0;
};

/// Vertices that are made anew for each camera, in the world's space: skins, particles, ribbons and sprites.
struct LooseVertices {
    std::vector<Vertex> vertices;
    /// Counts the fillings.
    std::uint64_t generation = 0;
};

/// Some triangles of one material.
struct DrawItem {
    enum class Kind : std::uint8_t { Mesh, BentMesh, Quads, Overlay };

    Kind kind = Kind::Mesh;
    const Material* material = nullptr;
    const Texture* texture = nullptr;
    const Mesh* mesh = nullptr;
    Mesh::Section section;
    std::uint32_t firstLooseVertex = 0;
    std::uint32_t quadCount = 0;
    const Overlay* overlay = nullptr;
    Pose pose;

    Bounds bounds;
    int layer = 0;
    int order = 0;
    /// From the eye: to its nearest point if it is opaque, to its middle if not.
    float distance = 0.f;
};

/// What one view shows, as the renderers in it describe it. Knows nothing of the graphics device.
class DrawList {
public:
    explicit DrawList(LooseVertices& sharedVertices) : loose(sharedVertices) {}

    /// Forgets the last view, and has each candidate that is in this one submit itself.
    void Gather(const View& newView, std::span<const Candidate> candidates);
    std::span<const DrawItem> Items() const { return items; }

    // For the renderer that is submitting itself:

    const View& SeenFrom() const { return view; }
    /// Its distance as levels of detail count it.
    float DetailDistance() const { return distance / view.detailReach; }

    void AddMesh(const Mesh& mesh, Mesh::Section section, const Material& material, const Pose& pose);
    /// A section of a mesh whose vertices were placed among the loose ones.
    void AddBentMesh(const Mesh& mesh, Mesh::Section section, const Material& material, std::uint32_t firstVertex);
    void AddOverlay(const Overlay& overlay, const Pose& pose, int order);

    /// Begins the item that quads are then added to. They are seen from both sides, and sorted as if at `center`.
    DrawItem& BeginQuads(const Material& material, Vec3 center);
    void AddQuad(const std::array<Vertex, 4>& corners);
    void AddQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, const Rect& uv, PackedColor color, float glow);

    std::uint64_t LooseGeneration() const { return loose.generation; }
    std::uint32_t LooseVertexCount() const { return static_cast<std::uint32_t>(loose.vertices.size()); }
    /// Returns the copies, for changing.
    std::span<Vertex> AddLooseVertices(std::span<const Vertex> vertices);

private:
    bool Wants(const Candidate& candidate) const;
    DrawItem& Add(DrawItem::Kind kind, const Material& material, Vec3 center);

    LooseVertices& loose;
    View view;
    std::vector<DrawItem> items;
    const Candidate* current = nullptr;
    float distance = 0.f;  // from the eye to the nearest point of `current`
};

}  // namespace engine::detail
