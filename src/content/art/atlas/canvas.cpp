/*
 * Turns shapes given in metres into blended pixels of a square picture. Fill, Gradient, Oval,
 * Frame and Write all end in Shade, which converts to pixels, asks a callback for the colour at
 * each pixel's middle and blends by coverage. Mottle and Glaze visit the pixels directly.
 * Everything changes the one picture at once, so the order of calls decides what lies on top and
 * what stays glossy.
 */
#include "content/art/atlas/canvas.h"

#include "content/art/noise.h"
#include "engine/math/random.h"
#include "engine/ui/font.h"

namespace content {

using namespace engine;

namespace {

/// Calls `visit(pixel, its middle, how much of it lies inside)` for the pixels that `area` touches. All is in pixels.
void ForPixelsIn(Picture& picture, const Rect& area, const auto& visit) {
    // The second remainder is for negative indices, since `%` keeps the sign: -1 becomes 255, and
    // 256 becomes 0.
    const auto wrapped = [](int index) { return (index % Canvas::kPixels + Canvas::kPixels) % Canvas::kPixels; };
    for (int y = FloorToInt(area.min.y); y < CeilToInt(area.max.y); ++y) {
        for (int x = FloorToInt(area.min.x); x < CeilToInt(area.max.x); ++x) {
            const Rect pixel = Rect::FromSize({x, y}, {1.f, 1.f});
            const Vec2 inside = area.Intersection(pixel).Size();
            visit(picture.At(wrapped(x), wrapped(y)), pixel.Center(), inside.x * inside.y);
        }
    }
}

}  // namespace

Canvas::Canvas(Vec2 metres, Color ground) : size(metres), picture(Int2{kPixels}, Pack(ground.WithAlpha(0.f))) {}

// The callback gets the point before it wraps, so a gradient or oval that crosses an edge
// continues there without a jump.
void Canvas::Shade(const Rect& area, const std::function<Color(Vec2)>& colorAt) {
    const Vec2 scale = Vec2{kPixels} / size;
    ForPixelsIn(picture, {area.min * scale, area.max * scale}, [&](PackedColor& pixel, Vec2 middle, float inside) {
        const Color color = colorAt(middle / scale);
        // The target alpha is 0, so paint wears the gloss away in proportion to its cover: alpha
        // 0.4 over full gloss leaves 0.6.
        pixel = Pack(Lerp(Unpack(pixel), color.WithAlpha(0.f), color.a * inside));
    });
}

void Canvas::Fill(const Rect& area, Color color) {
    Gradient(area, color, color);
}

void Canvas::Gradient(const Rect& area, Color bottom, Color top) {
    Shade(area, [&](Vec2 point) { return Lerp(bottom, top, InverseLerp(area.min.y, area.max.y, point.y)); });
}

void Canvas::Oval(const Rect& area, Color color) {
    const float radiusInPixels = area.Size().x * 0.5f * kPixels / size.x;
    Shade(area, [&](Vec2 point) {
        // This is 1 at the centre and 0 on the outline. Scaled by the horizontal radius in pixels,
        // it gives half cover on the outline and a ramp about one pixel wide at the left and right
        // ends.
        const float fromEdge = 1.f - Length((point - area.Center()) * 2.f / area.Size());
        return color.WithAlpha(color.a * Clamp01(fromEdge * radiusInPixels + 0.5f));
    });
}

void Canvas::Frame(const Rect& area, float width, Color color) {
    const Rect inner = area.Grown(-width);
    Fill({area.min, {inner.min.x, area.max.y}}, color);
    Fill({{inner.max.x, area.min.y}, area.max}, color);
    Fill({area.min, {area.max.x, inner.min.y}}, color);
    Fill({{area.min.x, inner.max.y}, area.max}, color);
}

void Canvas::Write(std::string_view text, const Rect& area, Color color) {
    const Picture ink = ui::TextPicture(text, {.size = 160.f, .weight = ui::Weight::ExtraBold, .tracking = 0.04f});
    const Vec2 inkSize{ink.Size()};
    // The smaller ratio makes the text fit both ways without stretching it in metres.
    const float metresPerDot = std::min(area.Size().x / inkSize.x, area.Size().y / inkSize.y);
    const Rect placed = Rect::Around(area.Center(), inkSize * metresPerDot);

    constexpr int kSamples = 4;  // each way, in a pixel
    Shade(placed.Grown(size.x / kPixels), [&](Vec2 point) {
        float covered = 0.f;
        for (int i = 0; i < kSamples * kSamples; ++i) {
            const Vec2 within = (Vec2{i % kSamples, i / kSamples} + 0.5f) / float{kSamples} - 0.5f;
            const Vec2 dot = (point + within * size / float{kPixels} - placed.min) / metresPerDot;
            // Samples that miss the ink count as uncovered. The test also guards the lookup,
            // because the shaded area is a pixel larger than the text.
            if (Rect{{}, inkSize}.Contains(dot)) covered += Unpack(ink.At(FloorToInt(dot.x), FloorToInt(dot.y))).a;
        }
        return color.WithAlpha(color.a * covered / (kSamples * kSamples));
    });
}

void Canvas::Glaze(const Rect& area) {
    const Vec2 scale = Vec2{kPixels} / size;
    ForPixelsIn(picture, {area.min * scale, area.max * scale}, [](PackedColor& pixel, Vec2, float inside) {
        // Taking the maximum means that a partly covered edge pixel can't lower gloss that is
        // already there.
        pixel.a = std::max(pixel.a, Pack(kWhite.WithAlpha(inside)).a);
    });
}

void Canvas::Mottle(int cells, float strength) {
    ForPixelsIn(picture, {{}, Vec2{kPixels}}, [&](PackedColor& pixel, Vec2 middle, float) {
        pixel = Pack(Unpack(pixel).Shaded(1.f + strength * TilingNoise(middle / float{kPixels}, cells, 2, cells)));
    });
}

// With a stagger, `count.y` should be even, or the first and last rows, which meet when the page
// repeats, would both be unshifted.
void Canvas::Courses(Int2 count, float stagger, float variety, Color joint, float jointWidth) {
    // The seed comes from the counts alone, so the same counts give the same pattern of shades on
    // every run.
    RandomStream random{static_cast<std::uint64_t>(count.x * 100 + count.y)};
    const Vec2 piece = size / Vec2{count};
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Rect area =
                Rect::FromSize((Vec2{column, row} + Vec2{row % 2 == 0 ? 0.f : stagger, 0.f}) * piece, piece);
            const float shade = random.Range(-variety, variety);
            Fill(area, shade < 0.f ? kBlack.WithAlpha(-shade) : kWhite.WithAlpha(shade * 0.7f));
            // Each piece draws just its left and bottom joint, and its neighbours supply the
            // others. A single column or row gets no joint in that direction, which is how boards
            // run unbroken across the page.
            if (count.x > 1) Fill(Rect::FromSize(area.min, {jointWidth, piece.y}), joint);
            if (count.y > 1) Fill(Rect::FromSize(area.min, {piece.x, jointWidth}), joint);
        }
    }
}

}  // namespace content
