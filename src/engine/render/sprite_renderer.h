#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// A flat picture in the x-y plane of its object, centred on it, unlit and seen from both sides. It reads the right way
/// round for one who looks along the object's forward axis. Sprites of one texture share draw calls.
class SpriteRenderer final : public Renderer {
public:
    static constexpr float kPixelsPerMetre = 100.f;

    explicit SpriteRenderer(Sprite picture = {}, Color tint = kWhite) : sprite(std::move(picture)), color(tint) {}

    Sprite sprite;
    Color color;
    /// As `Material::order`.
    int order = 0;

    Bounds WorldBounds() const override;

private:
    void Submit(detail::DrawList& list) override;
    Vec2 HalfSize() const { return sprite.size / kPixelsPerMetre / 2.f; }
};

}  // namespace engine
