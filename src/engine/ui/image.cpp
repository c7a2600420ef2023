/*
 * Draws a bitmap, an icon or a shape in a box, whole or filled in part, and tests whether a point
 * hits it. Drawing and hit testing both get their rectangle from `ArtworkRect`, so they agree on
 * where the artwork lies.
 */
#include "engine/ui/image.h"

#include "engine/render/texture.h"
#include "engine/ui/internal/painter.h"

namespace engine::ui {
namespace {

Rect FilledPart(Rect rect, FillDirection direction, float share) {
    // The part to take away: at a share of 0.25, a rectangle 200 wide loses 150 and keeps the 50
    // at the side where the filling starts.
    const Vec2 empty = rect.Size() * (1.f - share);
    if (direction == FillDirection::Right) rect.max.x -= empty.x;
    if (direction == FillDirection::Left) rect.min.x += empty.x;
    if (direction == FillDirection::Up) rect.max.y -= empty.y;
    if (direction == FillDirection::Down) rect.min.y += empty.y;
    return rect;
}

void DrawArtwork(Painter& painter, const Rect& rect, const Artwork& artwork, Color color) {
    if (const auto* bitmap = std::get_if<Bitmap>(&artwork.look)) return painter.DrawBitmap(rect, *bitmap, color);
    if (const auto* icon = std::get_if<Icon>(&artwork.look)) return painter.DrawIcon(rect, *icon, color);
    painter.DrawShape(rect, artwork ? std::get<Shape>(artwork.look) : Shape{}, color);
}

}  // namespace

Artwork::Artwork(Sprite sprite, Insets borders) {
    if (!sprite) return;
    // Read before the sprite is moved from in the next line.
    nativeSize = sprite.size;
    look = Bitmap{std::move(sprite), borders};
}

Artwork::Artwork(const Asset<Texture>& texture)
    : Artwork(texture ? Sprite{.texture = texture, .size = texture->Size()} : Sprite{}) {}

Image::Image(Artwork shown, Color tint) : artwork(std::move(shown)) {
    color = tint;
    blocksPointer = true;
}

void Image::TweenFill(float share, tween::Options options) {
    tween::Value(
        *this, "fill", fill, share, [this](float value) { SetFill(value); }, std::move(options));
}

void Image::UseNativeSize() {
    if (artwork) Box().SetAnchors(Box().AnchorMin(), Box().AnchorMin()).SetExtraSize(artwork.nativeSize);
}

Rect Image::ArtworkRect(const Rect& box) const {
    // Icons keep their proportions whatever the setting.
    if (!keepsAspect && !std::holds_alternative<Icon>(artwork.look)) return box;
    const Vec2 scales = box.Size() / artwork.nativeSize;
    // The smaller scale fits both ways: artwork of 100 x 50 in a box of 200 x 200 has scales 2 and
    // 4, and becomes 200 x 100 in the middle.
    return Rect::Around(box.Center(), artwork.nativeSize * std::min(scales.x, scales.y));
}

void Image::Draw(Painter& painter, const Rect& rect) {
    constexpr float kHalfTurn = 180.f;
    const Rect whole = ArtworkRect(rect);
    if (fill >= 1.f) return DrawArtwork(painter, whole, artwork, color);

    if (fillDirection == FillDirection::Clockwise) {
        const float degrees = fill * 2.f * kHalfTurn;
        // Goes in slices of at most half a turn: a fill of 0.75 is drawn as 0 to 180 and 180 to
        // 270 degrees. A fill of 0 draws nothing.
        for (float from = 0.f; from < degrees; from += kHalfTurn) {
            painter.CutToSlice(whole.Center(), from, std::min(degrees, from + kHalfTurn));
            DrawArtwork(painter, whole, artwork, color);
        }
    } else if (const Rect part = FilledPart(whole, fillDirection, fill); std::holds_alternative<Shape>(artwork.look)) {
        DrawArtwork(painter, part, artwork, color);  // a bar keeps its rounded end
    } else {
        // Cuts the picture off without squeezing it into the part.
        painter.CutTo(part);
        DrawArtwork(painter, whole, artwork, color);
    }
}

bool Image::IsSolidAt(Vec2 point, const Rect& rect) const {
    if (leastAlphaToHit <= 0.f) return true;
    const Rect whole = ArtworkRect(rect);
    if (!whole.Contains(point)) return false;

    if (const auto* bitmap = std::get_if<Bitmap>(&artwork.look)) {
        const Sprite& sprite = bitmap->sprite;
        const Vec2 uv = glm::mix(sprite.uv.min, sprite.uv.max, (point - whole.min) / whole.Size());
        // A point on the far edge would give one texel too many, such as 64 in a texture 64 wide,
        // so it is held to 63.
        const Int2 texel = glm::min(Int2{uv * Vec2{sprite.texture->Size()}}, sprite.texture->Size() - 1);
        return Unpack(sprite.texture->Pixels().At(texel.x, texel.y)).a >= leastAlphaToHit;
    }
    if (const auto* shape = std::get_if<Shape>(&artwork.look)) {
        // No more than half of either side: a radius of 30 in a shape of 100 x 40 counts as 20.
        const float radius = std::min({shape->radius, whole.Size().x * 0.5f, whole.Size().y * 0.5f});
        const Rect inner = whole.Grown(-radius);
        // Measures from the nearest point of the inner rectangle, which rounds the corners: with
        // radius 10, a point 2 in from both edges is 11.3 away and misses.
        return Distance(point, glm::min(glm::max(point, inner.min), inner.max)) <= radius;
    }
    // An icon is solid all over its rectangle.
    return true;
}

}  // namespace engine::ui
