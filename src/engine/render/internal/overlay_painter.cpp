/*
 * Uploads an overlay afresh at each call and draws its batches in their order, blended, each with
 * its own texture and clip. Clips become pixels of the device's target, so Device::Target must be
 * called first.
 */
#include "engine/render/internal/overlay_painter.h"

#include <cstddef>

namespace engine::detail {

void OverlayPainter::Paint(const Overlay& overlay, const Mat4& transform, RasterState::Depth depth) {
    if (overlay.Batches().empty()) return;
    glBindVertexArray(layout.Name());
    Upload(GL_ARRAY_BUFFER, vertices, overlay.Vertices());
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, overlay.Indices());
    PointAttribute(kPositionInput, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, position));
    PointAttribute(kUvInput, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, uv));
    PointAttribute(kColorInput, 4, GL_UNSIGNED_BYTE, sizeof(OverlayVertex), offsetof(OverlayVertex, color));

    device.Set({.depth = depth, .blends = true});
    for (const Overlay::Batch& batch : overlay.Batches()) {
        // Each variant has a transform of its own, so it is set after every Use.
        device.Use(Shader::Overlay, batch.texture ? kTextured : Feature{}).SetTransform(transform);
        if (batch.texture) device.Store().Bind(*batch.texture);
        device.Clip(ClipInPixels(batch.clip, transform));
        device.DrawTriangles(batch.firstIndex, batch.indexCount);
    }
    // Leaves later drawing unclipped, and so also drops a clip that the caller had set.
    device.Clip(std::nullopt);
}

std::optional<PixelArea> OverlayPainter::ClipInPixels(const Rect& clip, const Mat4& transform) const {
    if (clip == Overlay::kNoClip) return std::nullopt;
    const PixelArea& target = device.TargetArea();
    const auto toPixel = [&](Vec2 point) {
        const Vec4 projected = transform * Vec4{point, 0.f, 1.f};
        // From -1..1 to a share of the target: -0.5 becomes 0.25, which is pixel 300 on a target
        // 800 wide that starts at 100. The lower bound on w prevents a division by zero.
        const Vec2 share = Vec2{projected} / std::max(projected.w, kVectorTolerance) * 0.5f + 0.5f;
        return target.corner + Int2{glm::round(glm::clamp(share, 0.f, 1.f) * Vec2{target.size})};
    };
    const Int2 a = toPixel(clip.min);
    const Int2 b = toPixel(clip.max);
    // The transform may flip an axis: heights of 500 and 300 give a corner at 300 and a size of
    // 200.
    return PixelArea{glm::min(a, b), glm::abs(b - a)};
}

}  // namespace engine::detail
