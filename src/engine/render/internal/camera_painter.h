#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/internal/overlay_painter.h"
#include "engine/render/internal/shadow_maps.h"

namespace engine {
class Light;
}

namespace engine::detail {

/// Draws what one camera sees: shadows, opaque surfaces, projections, the sky, and last what can be seen through.
class CameraPainter {
public:
    CameraPainter(Device& graphics, OverlayPainter& overlayPainter) : device(graphics), overlays(overlayPainter) {}

    /// Takes stock of the scene, once for all cameras.
    void BeginFrame(const Preset& quality);
    /// `size` is that of the whole framebuffer.
    void Paint(const Camera& camera, GLuint framebuffer, Int2 size);

private:
    void ChooseLights(const View& view, ViewUniforms& uniforms);
    void Clear(const Camera& camera, GLuint framebuffer, Int2 size);
    void PaintProjections();
    void PaintSky(const Camera& camera, const Atmosphere& atmosphere);

    Device& device;
    OverlayPainter& overlays;
    Preset preset;
    std::vector<Candidate> candidates;
    LooseVertices loose;
    DrawList list{loose};
    Batches batches;
    std::vector<const Light*> lightsInView;
    std::vector<LightReach> lights;
    std::vector<DrawItem> receivers;
    Batches receiverBatches;
    BatchPainter painter{device};
    ShadowMaps shadows{device, painter, loose};
};

}  // namespace engine::detail
