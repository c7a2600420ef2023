#pragma once

#include <variant>

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/box.h"

namespace engine::ui {

/// A rectangle with rounded corners, smooth at any size. Lengths are in points.
struct Shape {
    /// As a radius, makes a circle or a pill.
    static constexpr float kRound = 1e6f;

    float radius = 0.f;
    Color fill = kWhite;
    /// Multiplies the fill at the bottom edge, for a gradient. A channel may be above 1.
    Color bottomTint = kWhite;
    /// A line just inside the edge.
    float outlineWidth = 0.f;
    Color outline = kWhite;
    /// A shadow or a glow that fades out from the edge.
    float haloWidth = 0.f;
    Color halo = kTransparent;

    bool operator==(const Shape&) const = default;
};

/// A glyph of the Material icon font, by its code point.
struct Icon {
    char32_t code = 0;

    bool operator==(const Icon&) const = default;
};

/// A sprite. With borders, in units of its size, its corners stay as they are and only the rest stretches.
struct Bitmap {
    Sprite sprite;
    Insets borders;

    bool operator==(const Bitmap& other) const { return sprite == other.sprite; }
};

/// What an `Image` shows. An empty one shows as a plain rectangle.
struct Artwork {
    Artwork() = default;
    Artwork(Shape shape, Vec2 size = {100.f, 100.f}) : look(shape), nativeSize(size) {}
    Artwork(Icon icon, float size = 24.f) : look(icon), nativeSize(size) {}
    Artwork(Sprite sprite, Insets borders = {});
    /// All of it, at one point a texel.
    Artwork(const Asset<Texture>& texture);

    explicit operator bool() const { return look.index() != 0; }
    bool operator==(const Artwork&) const = default;

    std::variant<std::monostate, Shape, Icon, Bitmap> look;
    Vec2 nativeSize{100.f, 100.f};
};

}  // namespace engine::ui
