/*
 * Collects flat triangles in shared vertex and index lists, with batches that split the indices by
 * texture and clip, and hands them to the draw list at the object's pose. Quads and rectangles go
 * through AddTriangles, so the rules for batches are kept in one place.
 */
#include "engine/render/overlay.h"

#include "engine/render/internal/draw_list.h"
#include "engine/scene/object.h"

namespace engine {

void Overlay::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void Overlay::AddTriangles(std::span<const OverlayVertex> points, std::span<const std::uint32_t> corners,
                           const Asset<Texture>& texture, const Rect& clip) {
    if (corners.empty() || clip.IsEmpty()) return;
    // Only the newest batch may grow, or the blending order would change. Two like calls with 6
    // corners give one batch of 12; a third with another texture starts at index 12. This must
    // come before the indices are added, as their count so far is the batch's start.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip)
        batches.push_back({texture, clip, static_cast<std::uint32_t>(indices.size())});
    batches.back().indexCount += static_cast<std::uint32_t>(corners.size());

    const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), points.begin(), points.end());
    for (const std::uint32_t corner : corners) indices.push_back(firstVertex + corner);
}

void Overlay::AddQuad(const std::array<OverlayVertex, 4>& corners, const Asset<Texture>& texture, const Rect& clip) {
    AddTriangles(corners, detail::kQuadCorners, texture, clip);
}

void Overlay::AddRect(const Rect& area, const Rect& uv, Color color, const Asset<Texture>& texture, const Rect& clip) {
    const PackedColor packed = Pack(color);
    AddQuad({{{area.min, uv.min, packed},
              {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, packed},
              {area.max, uv.max, packed},
              {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, packed}}},
            texture, clip);
}

Bounds OverlayRenderer::WorldBounds() const {
    Bounds flat;
    // Clips are left out, so the bounds can be larger than what shows.
    for (const OverlayVertex& vertex : overlay.Vertices()) flat.Include(Vec3{vertex.position, 0.f});
    return flat.Placed(Self().WorldPose() * placement);
}

void OverlayRenderer::Submit(detail::DrawList& list) {
    list.AddOverlay(overlay, Self().WorldPose() * placement, order);
}

}  // namespace engine
