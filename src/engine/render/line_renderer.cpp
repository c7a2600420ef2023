/*
 * Turns points into a strip of quads that face the camera, for ribbons set by hand and for trails.
 * Both renderers share RibbonBounds and SubmitRibbon; a trail's points are in world space, so it
 * passes an empty pose. The trail records its object's position in OnLateFrame, in two vectors
 * that must stay equally long.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/internal/draw_list.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

Bounds RibbonBounds(std::span<const Vec3> points, const Pose& space, const RibbonStyle& style) {
    if (points.size() < 2) return {};
    Bounds bounds;
    for (const Vec3& point : points) bounds.Include(point);
    return bounds.Placed(space).Grown(std::max(style.startWidth, style.endWidth) / 2.f);
}

// Needs at least one point, as `last` would wrap round on none; a single point adds no quads.
void SubmitRibbon(detail::DrawList& list, std::span<const Vec3> points, const Pose& space, const RibbonStyle& style,
                  const Material& material) {
    const std::size_t last = points.size() - 1;
    float length = 0.f;
    for (std::size_t i = 0; i < last; ++i) length += Distance(points[i], points[i + 1]);

    list.BeginQuads(material, space.Apply(points[last / 2]));
    Vertex lastLeft, lastRight;
    float travelled = 0.f;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 before = points[i == 0 ? 0 : i - 1];
        travelled += Distance(before, points[i]);
        // Shares go by length, not by index, so uneven spacing does not stretch the texture:
        // points at 0, 1 and 4 metres get 0, 0.25 and 1.
        const float share = InverseLerp(0.f, length, travelled);
        const Vec3 center = space.Apply(points[i]);
        // From the point before to the point after, so that neighbouring quads share one edge at a
        // bend. The ends use the one neighbour they have.
        const Vec3 heading = space.Apply(points[std::min(i + 1, last)]) - space.Apply(before);
        const Vec3 half = list.SeenFrom().Across(center, heading) * Lerp(style.startWidth, style.endWidth, share) / 2.f;
        const PackedColor color = Pack(Lerp(style.startColor, style.endColor, share));
        const Vertex left{center - half, kUp, {share, 1.f}, color};
        const Vertex right{center + half, kUp, {share, 0.f}, color};
        if (i > 0) list.AddQuad({lastLeft, left, right, lastRight});
        lastLeft = left;
        lastRight = right;
    }
}

}  // namespace

LineRenderer::LineRenderer(RibbonStyle ribbon, Asset<Material> material) : style(ribbon) {
    SetMaterial(std::move(material));
}

Bounds LineRenderer::WorldBounds() const {
    return RibbonBounds(points, inWorldSpace ? Pose{} : Self().WorldPose(), style);
}

void LineRenderer::Submit(detail::DrawList& list) {
    SubmitRibbon(list, points, inWorldSpace ? Pose{} : Self().WorldPose(), style, MaterialOfSlot(0));
}

TrailRenderer::TrailRenderer(RibbonStyle ribbon, Asset<Material> material) : style(ribbon) {
    SetMaterial(std::move(material));
}

void TrailRenderer::Clear() {
    points.clear();
    times.clear();
}

// Without this, switching it on again would draw a ribbon from where it was switched off.
void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::OnLateFrame() {
    const float now = time::Now();
    if (points.empty() || !Near(points.front(), Self().Position())) {
        points.insert(points.begin(), Self().Position());
        times.insert(times.begin(), now);
    }
    // The oldest is at the back. With 0.5 seconds, a point 0.6 old goes and one 0.2 old stays; the
    // last one is kept at any age.
    while (points.size() > 1 && now - times.back() > seconds) {
        points.pop_back();
        times.pop_back();
    }
    if (points.size() == 1) times.front() = now;  // at rest, so that the first move has a point to start from
}

Bounds TrailRenderer::WorldBounds() const {
    return RibbonBounds(points, {}, style);
}

void TrailRenderer::Submit(detail::DrawList& list) {
    SubmitRibbon(list, points, {}, style, MaterialOfSlot(0));
}

}  // namespace engine
