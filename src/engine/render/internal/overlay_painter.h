#pragma once

#include "engine/render/internal/device.h"
#include "engine/render/overlay.h"

namespace engine::detail {

class OverlayPainter {
public:
    explicit OverlayPainter(Device& graphics) : device(graphics) {}

    /// `transform` takes the overlay's units to -1..1 across the device's target.
    void Paint(const Overlay& overlay, const Mat4& transform, RasterState::Depth depth);

private:
    std::optional<PixelArea> ClipInPixels(const Rect& clip, const Mat4& transform) const;

    Device& device;
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
};

}  // namespace engine::detail
