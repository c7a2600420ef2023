/*
 * Turns batches into draw calls: the material selects the shader, its feature bits and the raster
 * state, and Draw points the placement inputs at the batch's rows before issuing the call. Loose
 * indices and placements live in shared buffers, so a batch must be painted while the Batches it
 * came from is the one loaded last. The first item decides the state for the whole batch, which
 * works because Batches joins items that agree in material, kind and mirroring.
 */
#include "engine/render/internal/batch_painter.h"

#include "engine/math/random.h"
#include "engine/render/texture.h"

namespace engine::detail {
namespace {

using Sides = RasterState::Sides;
using Depth = RasterState::Depth;
using Bias = RasterState::Bias;

/// The slopes, in red and green, of a sum of waves that each fit the tile a whole number of times.
Picture RippleSlopes() {
    // A power of two, so that the mask below wraps an index into the table, negative ones too: -9
    // & 127 is 119.
    constexpr int kSize = 128;
    constexpr int kWaves = 28;
    constexpr float kSlopeOfEach = 0.062f;
    std::array<float, kSize> cosines;
    for (int i = 0; i < kSize; ++i) cosines[i] = std::cos(2.f * kPi * static_cast<float>(i) / kSize);

    RandomStream random{7};
    std::vector<Vec2> slopes(kSize * kSize, Vec2{0.5f});
    for (int wave = 0; wave < kWaves; ++wave) {
        // Whole numbers of crests let a wave meet itself at the tile's edge: 128 pixels on, the
        // index has grown by a multiple of 128. With x at least 2, the vector has a length to
        // normalise.
        const Int2 crests{random.Range(2, 14), random.Range(-9, 10)};
        const Vec2 steepest = Normalized(Vec2{crests}) * kSlopeOfEach;
        const int phase = random.Range(0, kSize);
        for (int i = 0; i < kSize * kSize; ++i)
            slopes[i] += steepest * cosines[(crests.x * (i % kSize) + crests.y * (i / kSize) + phase) & (kSize - 1)];
    }
    Picture picture{Int2{kSize}};
    std::ranges::transform(slopes, picture.Pixels().begin(), [](Vec2 slope) { return Pack({slope.x, slope.y}); });
    return picture;
}

const Texture& Ripples() {
    return *Cached([] { return MakeTexture(RippleSlopes(), {.repeats = true, .mipmaps = true}); });
}

DrawUniforms ValuesOf(const Material& material) {
    return {material.color.Rgba(), Vec4{material.textureScale, material.textureOffset},
            Vec4{material.emission.Rgb(), material.gloss}, material.glossColor.Rgba(),
            Vec4{material.blend == Blend::Additive, material.fogged, 0.f, 0.f}};
}

std::uint32_t FeaturesOf(Blend blend) {
    return blend == Blend::Opaque ? Feature{} : (blend == Blend::Cutout ? kCutout : kBlended);
}

Sides SidesOf(const DrawItem& item) {
    if (item.material->twoSided || item.kind == DrawItem::Kind::Quads) return Sides::Both;
    // Mirroring reverses the winding of triangles, so their outer side now counts as the back: a
    // scale of (-1, 1, 1) has the product -1.
    return IsMirrored(item) ? Sides::Back : Sides::Front;
}

}  // namespace

void BatchPainter::Load(const LooseVertices& loose) {
    glBindVertexArray(looseLayout.Name());
    Upload(GL_ARRAY_BUFFER, looseVertices, loose.vertices);
    DescribeVertices();
}

void BatchPainter::Load(const Batches& batches) {
    // The binding of an index buffer belongs to the bound vertex array, so without this line the
    // upload would alter whichever layout was bound last.
    glBindVertexArray(looseLayout.Name());
    Upload(GL_ELEMENT_ARRAY_BUFFER, looseIndices, batches.LooseIndices());
    Upload(GL_ARRAY_BUFFER, placements, batches.Placements());
}

void BatchPainter::Paint(const Batch& batch, std::uint32_t shadowFeatures) {
    const DrawItem& item = *batch.item;
    const Material& material = *item.material;
    Shader shader = Shader::Unlit;
    std::uint32_t features = FeaturesOf(material.blend);
    if (material.shading == Shading::Water) {
        shader = Shader::Water;
        BindTexture(&Ripples());
    } else {
        features |= BindTexture(item.texture);
    }
    if (material.shading == Shading::Lit) {
        shader = Shader::Lit;
        features |= shadowFeatures;
        if (material.gloss > 0.f || (item.mesh && item.mesh->HasGloss())) features |= kGlossy;
        // A flash must not stall the game on compiling many variants, so the rare lit ones can all do gloss.
        if (batch.nearLight) features |= kPointLights | kGlossy;
    }

    device.Use(shader, features).SetValues(ValuesOf(material));
    // See-through surfaces test depth without writing it, so they cannot hide what is drawn after
    // them.
    device.Set({.sides = SidesOf(item),
                .depth = material.IsSeeThrough() ? Depth::Test : Depth::TestAndWrite,
                .bias = material.decal ? Bias::Nearer : Bias::None,
                .blends = material.IsSeeThrough()});
    Draw(batch);
}

void BatchPainter::PaintDepth(const Batch& batch, const Mat4& viewProjection) {
    const DrawItem& item = *batch.item;
    const Material& material = *item.material;
    if (FeaturesOf(material.blend) == kBlended) return;
    const bool hasHoles = material.blend == Blend::Cutout;
    // Opaque materials need neither texture nor values here; a cutout needs both, or its holes
    // would fill the depth as well.
    Program& program = device.Use(Shader::Depth, hasHoles ? kCutout | BindTexture(item.texture) : 0u);
    if (hasHoles) program.SetValues(ValuesOf(material));
    program.SetTransform(viewProjection);
    device.Set({.sides = SidesOf(item), .bias = Bias::Farther});
    Draw(batch);
}

void BatchPainter::PaintProjection(const Batch& batch, const Material& material, const Mat4& beam) {
    Program& program = device.Use(Shader::Projected, kBlended | BindTexture(material.texture.get()));
    program.SetValues(ValuesOf(material));
    program.SetTransform(beam);
    // The sides are the receiver's, not the projector's. The nearer bias is there because the same
    // surface has already written its depth.
    device.Set({.sides = SidesOf(*batch.item), .depth = Depth::Test, .bias = Bias::Nearer, .blends = true});
    Draw(batch);
}

std::uint32_t BatchPainter::BindTexture(const Texture* texture) {
    if (!texture) return 0;
    device.Store().Bind(*texture);
    return texture->Pages().size() > 1 ? kTextured | kPaged : kTextured;
}

void BatchPainter::Draw(const Batch& batch) {
    if (batch.item->kind == DrawItem::Kind::Mesh) {
        device.Store().Bind(*batch.item->mesh);
    } else {
        glBindVertexArray(looseLayout.Name());
    }
    // The offset goes into the pointers because OpenGL ES 3.0 has no call that starts at a given
    // instance. With 16 bytes a row and 48 a placement, row 2 of placement 5 begins at 5 * 48 + 2
    // * 16 = 272.
    glBindBuffer(GL_ARRAY_BUFFER, placements.Name());
    for (GLuint row = 0; row < kPlacementRows; ++row) {
        PointAttribute(kPlacementInput + row, 4, GL_FLOAT, sizeof(Placement),
                       batch.firstPlacement * sizeof(Placement) + row * sizeof(Vec4));
    }
    device.DrawTriangles(batch.indices.first, batch.indices.count, batch.placementCount);
}

}  // namespace engine::detail
