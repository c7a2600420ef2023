#pragma once

#include "engine/render/internal/batches.h"
#include "engine/render/internal/device.h"

namespace engine::detail {

/// Draws batches, each with the cheapest shader that serves its material.
class BatchPainter {
public:
    explicit BatchPainter(Device& graphics) : device(graphics) {}

    /// Before the first batch that uses them.
    void Load(const LooseVertices& loose);
    void Load(const Batches& batches);

    /// `shadowFeatures` are those of the view, for materials that are lit.
    void Paint(const Batch& batch, std::uint32_t shadowFeatures);
    void PaintDepth(const Batch& batch, const Mat4& viewProjection);
    /// Draws the batch again in a projector's material.
    void PaintProjection(const Batch& batch, const Material& material, const Mat4& beam);

private:
    std::uint32_t BindTexture(const Texture* texture);
    void Draw(const Batch& batch);

    Device& device;
    GlVertexArray looseLayout;
    GlBuffer looseVertices;
    GlBuffer looseIndices;
    GlBuffer placements;
};

}  // namespace engine::detail
