/*
 * Draws a sprite as a single quad spanned by its object's right and up axes, and reports a
 * matching box without depth.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/internal/draw_list.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

const Material kSpriteMaterial{.shading = Shading::Unlit, .blend = Blend::Alpha, .twoSided = true};

}  // namespace

Bounds SpriteRenderer::WorldBounds() const {
    return sprite ? Bounds{{-HalfSize(), 0.f}, {HalfSize(), 0.f}}.Placed(Self().WorldPose()) : Bounds{};
}

void SpriteRenderer::Submit(detail::DrawList& list) {
    const Object& object = Self();
    // At scale 1, a sprite of 200 by 100 pixels has halves of 1 and 0.5, so it is 2 metres wide
    // and 1 high.
    const Vec2 half = HalfSize() * Vec2{object.Scale()};
    detail::DrawItem& item = list.BeginQuads(kSpriteMaterial, object.Position());
    item.texture = sprite.texture.get();
    item.order = order;
    list.AddQuad(object.Position(), object.Right() * half.x, object.Up() * half.y, sprite.uv, Pack(color), 0.f);
}

}  // namespace engine
