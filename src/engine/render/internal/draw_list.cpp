/*
 * Turns the candidates of one view into a flat list of items to draw. Gather drops those that the
 * layers, the purpose, the distance or the frustum rule out, and lets each of the others submit
 * itself through the Add methods. These read `current` and `distance`, which Gather sets just
 * before, so they must be called during a submission. Items refer to loose vertices by index,
 * because that shared store moves as it grows.
 */
#include "engine/render/internal/draw_list.h"

#include "engine/render/renderer.h"

namespace engine::detail {
namespace {

// Items keep the address of their material, so this one has to outlive each list.
const Material kOverlayMaterial{.shading = Shading::Unlit, .blend = Blend::Alpha, .twoSided = true};

}  // namespace

void DrawList::Gather(const View& newView, std::span<const Candidate> candidates) {
    view = newView;
    // The loose vertices stay, because they are shared and items elsewhere may still point into
    // them.
    items.clear();
    // The far shadow outlasts the camera's place, so it takes everything, in full detail.
    const bool distanceCounts = view.purpose != View::Purpose::FarShadow;
    for (const Candidate& candidate : candidates) {
        if (!Wants(candidate)) continue;
        current = &candidate;
        // With a detailReach of 2, something 60 away counts as 30 and passes a drawDistance of 40.
        // A far shadow's 0 keeps its full detail.
        distance = distanceCounts ? Distance(view.eye, candidate.bounds.ClosestPoint(view.eye)) : 0.f;
        if (DetailDistance() <= candidate.renderer->drawDistance && view.frustum.Overlaps(candidate.bounds))
            candidate.renderer->Submit(*this);
    }
}

bool DrawList::Wants(const Candidate& candidate) const {
    if (!view.layers.Contains(candidate.layer)) return false;
    switch (view.purpose) {
        // Casters marked Far are in the near map as well as the far one.
        case View::Purpose::NearShadow: return candidate.renderer->shadow != Shadow::None;
        case View::Purpose::FarShadow: return candidate.renderer->shadow == Shadow::Far;
        case View::Purpose::Picture: break;
    }
    return true;
}

DrawItem& DrawList::Add(DrawItem::Kind kind, const Material& material, Vec3 center) {
    // Orthographic sight lines are parallel, so only depth counts: a point 4 ahead and 3 aside is
    // at 4, but at 5 in perspective.
    const float toCenter = view.orthographic ? Dot(center - view.eye, view.forward) : Distance(center, view.eye);
    return items.emplace_back(DrawItem{.kind = kind,
                                       .material = &material,
                                       .texture = material.texture.get(),
                                       .bounds = current->bounds,
                                       .layer = current->layer,
                                       .order = material.order,
                                       .distance = material.IsSeeThrough() ? toCenter : distance});
}

void DrawList::AddMesh(const Mesh& mesh, Mesh::Section section, const Material& material, const Pose& pose) {
    if (section.count == 0) return;
    DrawItem& item = Add(DrawItem::Kind::Mesh, material, current->bounds.Center());
    item.mesh = &mesh;
    item.section = section;
    item.pose = pose;
}

void DrawList::AddBentMesh(const Mesh& mesh, Mesh::Section section, const Material& material,
                           std::uint32_t firstVertex) {
    DrawItem& item = Add(DrawItem::Kind::BentMesh, material, current->bounds.Center());
    item.mesh = &mesh;
    item.section = section;
    item.firstLooseVertex = firstVertex;
}

void DrawList::AddOverlay(const Overlay& overlay, const Pose& pose, int order) {
    DrawItem& item = Add(DrawItem::Kind::Overlay, kOverlayMaterial, current->bounds.Center());
    item.overlay = &overlay;
    item.pose = pose;
    // Replaces the order that Add took from the material.
    item.order = order;
}

DrawItem& DrawList::BeginQuads(const Material& material, Vec3 center) {
    DrawItem& item = Add(DrawItem::Kind::Quads, material, center);
    // The item's quads must lie in one run from here, four vertices each, so no other loose
    // vertices may be added until its last quad is in.
    item.firstLooseVertex = LooseVertexCount();
    return item;
}

void DrawList::AddQuad(const std::array<Vertex, 4>& corners) {
    AddLooseVertices(corners);
    // Counts for the newest item, so BeginQuads must come first, with no other item added since.
    ++items.back().quadCount;
}

void DrawList::AddQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, const Rect& uv, PackedColor color, float glow) {
    // The corners run lower left, upper left, upper right, lower right, the order in which
    // kQuadCorners cuts a quad into two triangles.
    AddQuad({{{center - halfRight - halfUp, kUp, uv.min, color, glow},
              {center - halfRight + halfUp, kUp, {uv.min.x, uv.max.y}, color, glow},
              {center + halfRight + halfUp, kUp, uv.max, color, glow},
              {center + halfRight - halfUp, kUp, {uv.max.x, uv.min.y}, color, glow}}});
}

std::span<Vertex> DrawList::AddLooseVertices(std::span<const Vertex> vertices) {
    loose.vertices.insert(loose.vertices.end(), vertices.begin(), vertices.end());
    // The next addition may move the storage, so the span is to be used before then.
    return std::span{loose.vertices}.last(vertices.size());
}

}  // namespace engine::detail
