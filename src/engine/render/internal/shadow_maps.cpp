/*
 * Fits two orthographic depth maps to the sun, fills them with casters and tells the shaders how
 * to look them up. Gather comes first, as it sets the sun's rotation and the covered areas that
 * Paint and Describe read. A map's `isStale` carries the decision from Gather to Paint, which
 * clears it.
 */
#include "engine/render/internal/shadow_maps.h"

#include "engine/render/internal/projection.h"
#include "engine/render/renderer.h"

namespace engine::detail {
namespace {

/// Metres along the sun's rays, to either side of the origin. The maps share it, so one depth serves for both.
constexpr float kDepthReach = 2000.f;
/// The near map's middle lies this share of its reach in front of the camera.
constexpr float kLead = 0.8f;
/// The far map keeps an empty rim of this share of its size, which is what anything outside it looks up.
constexpr float kFarRim = 0.01f;

/// The renderers that cast far shadows.
struct Scenery {
    Bounds fromSun;
    std::size_t hash = 0;
};

// Only ids enter the hash, so the far map is redrawn when a caster comes or goes, not when one
// moves. Adding the hashes makes the order of the candidates irrelevant.
Scenery FindScenery(std::span<const Candidate> candidates, LayerMask layers, Quat sunRotation) {
    Scenery scenery;
    for (const Candidate& candidate : candidates) {
        if (candidate.renderer->shadow != Shadow::Far || !layers.Contains(candidate.layer)) continue;
        scenery.fromSun.Include(candidate.bounds.Placed({kZero, Inverse(sunRotation)}));
        const std::uint64_t id = Ref<Renderer>{candidate.renderer}.Id();
        scenery.hash += std::hash<std::string_view>{}({reinterpret_cast<const char*>(&id), sizeof id});
    }
    return scenery;
}

}  // namespace

void ShadowMaps::Gather(const View& camera, Vec3 sunDirection, const Preset& preset,
                        std::span<const Candidate> candidates) {
    if (nearMap.area.size.x != preset.nearShadowSize || farMap.area.size.x != preset.farShadowSize) Allocate(preset);
    const Quat rotation = LookRotation(sunDirection);
    const Scenery scenery = FindScenery(candidates, camera.layers, rotation);
    // `|=` keeps a mark that Allocate or an unpainted Gather has left, and still runs the
    // exchange, so the remembered value is up to date.
    farMap.isStale |= std::exchange(sunRotation, rotation) != rotation;
    farMap.isStale |= std::exchange(sceneryHash, scenery.hash) != scenery.hash;

    View view = camera;
    if (farMap.isStale) {
        // With no casters a small box stands in, so that the projection has a size to divide by.
        const Bounds all = scenery.fromSun.IsEmpty() ? Bounds{-kOne, kOne} : scenery.fromSun;
        // Casters spread over 300 by 400 metres have a diagonal of 500, which gives a rim of 5.
        farMap.covers = Rect{all.min, all.max}.Grown(Length(Vec2{all.Size()}) * kFarRim);
        view.purpose = View::Purpose::FarShadow;
        GatherFor(farMap, view, candidates);
    }

    // A reach of 50 metres on 1000 pixels gives texels of 0.1 metres, and a middle at 12.34 then
    // snaps to 12.3.
    const float width = preset.nearShadowReach * 2.f;
    const float texel = width / static_cast<float>(preset.nearShadowSize);
    const Vec2 middle = Inverse(sunRotation) * (camera.eye + camera.forward * preset.nearShadowReach * kLead);
    nearMap.covers = Rect::Around(glm::round(middle / texel) * texel, Vec2{width});
    nearMap.isStale = true;
    view.purpose = View::Purpose::NearShadow;
    GatherFor(nearMap, view, candidates);
}

// Reads `covers` and `sunRotation` through ViewProjection, so both must be set before.
void ShadowMaps::GatherFor(Map& map, View view, std::span<const Candidate> candidates) const {
    view.frustum = Frustum::FromMatrix(ViewProjection(map));
    map.casters.Gather(view, candidates);
}

// The near map lies to the right of the far one, and the atlas is only as high as the far map, so
// the near size must not exceed the far size.
void ShadowMaps::Allocate(const Preset& preset) {
    farMap.area = {{0, 0}, Int2{preset.farShadowSize}};
    nearMap.area = {{preset.farShadowSize, 0}, Int2{preset.nearShadowSize}};
    farMap.isStale = true;

    const Int2 size = AtlasSize();
    // Storage from glTexStorage2D cannot be resized, so a new size needs a new texture, attached
    // to the framebuffer again.
    atlas = {};
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, atlas.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, atlas.Name(), 0);
}

void ShadowMaps::Paint() {
    Paint(farMap);
    Paint(nearMap);
}

void ShadowMaps::Paint(Map& map) {
    if (!std::exchange(map.isStale, false)) return;
    device.Target(framebuffer.Name(), map.area);
    // Clearing must spare the other map: the far one's depths have to last through frames that
    // draw only the near one.
    device.Clip(map.area);
    device.Clear(std::nullopt);
    batches.Build(map.casters.Items(), {});
    painter.Load(batches);
    const Mat4 viewProjection = ViewProjection(map);
    for (const Batch& batch : batches.Opaque()) painter.PaintDepth(batch, viewProjection);
    for (const Batch& batch : batches.SeeThrough()) painter.PaintDepth(batch, viewProjection);
}

// The view starts in the plane through the origin whatever the map covers, so a point has the same
// depth in both maps.
Mat4 ShadowMaps::ViewProjection(const Map& map) const {
    return Orthographic(map.covers.Size() / 2.f, -kDepthReach, kDepthReach) *
           ViewFrom({sunRotation * Vec3{map.covers.Center(), 0.f}, sunRotation});
}

void ShadowMaps::Describe(ViewUniforms& uniforms) const {
    // Gives the scale and offset from -1..1 across the near map to a map's place in the atlas. If
    // a metre is 1/1536 of u and the near map is 96 metres wide, the scale is 48/1536, about
    // 0.031.
    const auto uvFromNearMap = [&](const Map& map) {
        const Vec2 uvPerMetre = Vec2{map.area.size} / AtlasSize() / map.covers.Size();
        return Vec4{nearMap.covers.Size() / 2.f * uvPerMetre,
                    Vec2{map.area.corner} / AtlasSize() + (nearMap.covers.Center() - map.covers.min) * uvPerMetre};
    };
    const Pose depthFromZeroToOne{{0.f, 0.f, 0.5f}, kNoRotation, {1.f, 1.f, 0.5f}};
    uniforms.toNearShadow = depthFromZeroToOne.Matrix() * ViewProjection(nearMap);
    uniforms.nearShadowUv = uvFromNearMap(nearMap);
    uniforms.farShadowUv = uvFromNearMap(farMap);
    // Stopping two texels short of the far map's edge keeps filtering and the softer look-ups out
    // of the near map beside it.
    uniforms.shadowSizes = {1.f / AtlasSize(), static_cast<float>(farMap.area.size.x - 2) / AtlasSize().x,
                            nearMap.covers.Size().x / static_cast<float>(nearMap.area.size.x)};
}

}  // namespace engine::detail
