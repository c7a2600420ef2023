#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/render/renderer.h"

namespace engine {

class Texture;

struct OverlayVertex {
    Vec2 position;
    Vec2 uv;
    /// Times the texture; both have straight alpha.
    PackedColor color;
};

/// Flat triangles, blended in the order in which they were added, whichever way they wind. Neighbours with the same
/// texture and clip share one draw call. Clearing keeps the memory.
class Overlay {
public:
    static constexpr Rect kNoClip{Vec2{-1e6f}, Vec2{1e6f}};

    struct Batch {
        /// Null for plain colour, which is much cheaper to fill.
        Asset<Texture> texture;
        Rect clip = kNoClip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear();

    /// `corners` count from the first of `points`.
    void AddTriangles(std::span<const OverlayVertex> points, std::span<const std::uint32_t> corners,
                      const Asset<Texture>& texture, const Rect& clip = kNoClip);
    /// Four corners in order around it.
    void AddQuad(const std::array<OverlayVertex, 4>& corners, const Asset<Texture>& texture,
                 const Rect& clip = kNoClip);
    void AddRect(const Rect& area, const Rect& uv, Color color, const Asset<Texture>& texture,
                 const Rect& clip = kNoClip);

    std::span<const OverlayVertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

/// Shows an overlay in the world, in the x-y plane of its object, unlit and from both sides, behind whatever is nearer:
/// for text in the world and for a canvas in a camera's space. Clips are exact only while it faces the camera upright.
class OverlayRenderer : public Renderer {
public:
    Overlay overlay;
    /// From the overlay's units to the object's.
    Pose placement;
    /// As `Material::order`.
    int order = 0;

    Bounds WorldBounds() const override;

private:
    void Submit(detail::DrawList& list) override;
};

}  // namespace engine
