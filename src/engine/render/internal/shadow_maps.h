#pragma once

#include "engine/render/internal/batch_painter.h"
#include "engine/render/internal/preset.h"

namespace engine::detail {

/// The sun's shadows, as two depth maps side by side in one texture. The near one follows the camera in whole texels,
/// so that edges do not crawl, and is drawn every frame. The far one holds all scenery, and is drawn when that changes.
class ShadowMaps {
public:
    ShadowMaps(Device& graphics, BatchPainter& batchPainter, LooseVertices& loose)
        : device(graphics), painter(batchPainter), nearMap{DrawList{loose}}, farMap{DrawList{loose}} {}

    /// Decides what the maps cover for a camera's view, and gathers the casters of those that need drawing.
    void Gather(const View& camera, Vec3 sunDirection, const Preset& preset, std::span<const Candidate> candidates);
    /// Draws them, and leaves the texture on its unit.
    void Paint();
    /// Tells the shaders where to look.
    void Describe(ViewUniforms& uniforms) const;

private:
    struct Map {
        DrawList casters;
        Rect covers;  // metres, as the sun sees them
        PixelArea area;
        bool isStale = true;
    };

    void Allocate(const Preset& preset);
    void GatherFor(Map& map, View view, std::span<const Candidate> candidates) const;
    void Paint(Map& map);
    Mat4 ViewProjection(const Map& map) const;
    Vec2 AtlasSize() const { return {farMap.area.size.x + nearMap.area.size.x, farMap.area.size.y}; }

    Device& device;
    BatchPainter& painter;
    Map nearMap;
    Map farMap;
    Quat sunRotation = kNoRotation;
    std::size_t sceneryHash = 0;
    Batches batches;
    GlTexture atlas;
    GlFramebuffer framebuffer;
};

}  // namespace engine::detail
