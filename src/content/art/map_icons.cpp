/*
 * Draws the map's pictures on a square sheet and turns them into sprites. The public functions
 * leave the drawing to a callback given to Cached; a badge is kept under its icon's text, so that
 * two icons don't share a picture.
 */
#include "content/art/map_icons.h"

#include "content/art/kit/drawing.h"
#include "engine/base/per_run.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"

namespace content {

using namespace engine;

namespace {

constexpr int kPixels = 64;
constexpr Color kLine = Color::Hex(0x141A28);

// Coordinates run from -1 to 1 at 32 pixels a unit, which gives the 64 pixels a side that
// DrawBadge counts on.
Drawing Sheet() {
    return {{{-1.f, -1.f}, {1.f, 1.f}}, kPixels / 2.f};
}

Sprite SpriteOf(const Picture& picture) {
    return {.texture = MakeTexture(picture, {.mipmaps = true}), .size = Vec2{60.f}};
}

Picture DrawBadge(ui::Icon icon) {
    constexpr int kGlyphPixels = 40;
    constexpr int kInset = (kPixels - kGlyphPixels) / 2;
    Picture badge = Sheet().Fill(Disc({}, 0.97f), kLine).Fill(Disc({}, 0.85f), kWhite).Result();
    const Picture glyph = ui::IconPicture(icon, kGlyphPixels);
    for (int y = 0; y < kGlyphPixels; ++y) {
        for (int x = 0; x < kGlyphPixels; ++x) {
            badge.At(x + kInset, y + kInset) = Pack(Lerp(kWhite, kLine, Unpack(glyph.At(x, y)).a));
        }
    }
    // The glyph's square reaches 0.625 from the middle, so its corners lie 0.88 out, past the
    // white disc's 0.85. Partly covered pixels of the ring are left as the badge has them.
    Picture rim = Sheet().FillAll({{Disc({}, 0.97f), Disc({}, 0.85f)}}, kLine).Result();
    for (std::size_t i = 0; i < rim.Pixels().size(); ++i) {
        if (rim.Pixels()[i].a == 255)
            badge.Pixels()[i] = rim.Pixels()[i];  // the glyph's square reaches it at the corners
    }
    return badge;
}

}  // namespace

Sprite MapBadge(ui::Icon icon) {
    return Cached(ui::ToText(icon), [icon] { return SpriteOf(DrawBadge(icon)); });
}

Sprite MapArrow() {
    return Cached([] {
        const Figure dart{{0.f, 0.95f}, {0.85f, -0.9f}, {0.f, -0.5f}, {-0.85f, -0.9f}};
        const Figure inside = Mapped(dart, [](Vec2 point) { return point * 0.7f - Vec2{0.f, 0.06f}; });
        return SpriteOf(Sheet().Fill(dart, kLine).Fill(inside, kWhite).Result());
    });
}

Sprite ViewCone() {
    return Cached([] {
        // The wedge's far corners lie 1.35 out, but the light is gone at 1, so it ends in an arc.
        const Ink fading = [](Vec2 point) { return kWhite.WithAlpha(Clamp01(1.f - Length(point))); };
        return SpriteOf(Sheet().Fill({{0.f, 0.f}, {0.9f, 1.f}, {-0.9f, 1.f}}, fading).Result());
    });
}

}  // namespace content
