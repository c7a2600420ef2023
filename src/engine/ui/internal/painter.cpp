/*
 * Turns shapes, icons, bitmaps and text into textured quads of an overlay. Begin must come first
 * for a graphic: it sets the placement, clip and look, and from them the detail, the number of
 * pixels per unit at which things are rasterised. The drawing methods work in the graphic's own
 * units, fetch cells from the atlas, and end in DrawQuad. There a quad is cut to what may be seen,
 * placed in pixels and coloured by the look.
 */
#include "engine/ui/internal/painter.h"

namespace engine::ui {
namespace {

/// From this many pixels on, filling without a texture saves more than the extra draw calls cost.
constexpr float kLargeArea = 16'000.f;
/// A scaled object is rasterised at the nearest of so many sizes for each doubling, so that an animation makes few.
constexpr float kSizesPerOctave = 2.f;
// Shares of the font size.
constexpr float kShadowDrop = 0.025f;
constexpr float kIconDrop = (1.f - faces::kCapHeight) / 2.f;  // centres an icon on the capitals

/// The four lines, each way, that cut a rectangle into nine, counted in rows from the bottom left.
using Slices = std::array<Vec2, 4>;

Rect SliceAt(const Slices& lines, std::size_t index) {
    const std::size_t column = index % 3;
    const std::size_t row = index / 3;
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

constexpr std::size_t kSliceCount = 9;
constexpr std::size_t kCornerSlices[] = {0, 2, 6, 8};
constexpr std::size_t kSideSlices[] = {1, 3, 5, 7};

}  // namespace

Atlas& ScreenAtlas() {
    static PerRun<Atlas> atlas{[] { return Atlas{}; }};
    return *atlas;
}

/// A quad, convex, after up to ten cuts.
struct Painter::Polygon {
    // Cutting a convex polygon along a line adds at most one corner. DrawQuad makes up to four
    // cuts for the clip and two for a slice, so it reaches ten corners at most.
    static constexpr std::size_t kMostCorners = 14;

    std::array<Vec2, kMostCorners> corners;
    std::size_t count = 0;

    void Keep(const HalfPlane& half) {
        const Polygon whole = std::exchange(*this, {});
        for (std::size_t i = 0; i < whole.count && count + 2 <= kMostCorners; ++i) {
            const Vec2 from = whole.corners[i];
            const Vec2 to = whole.corners[(i + 1) % whole.count];
            const float fromDepth = Dot(from - half.point, half.normal);
            const float toDepth = Dot(to - half.point, half.normal);
            if (fromDepth >= 0.f) corners[count++] = from;
            // A new corner arises only between points strictly on opposite sides, so the divisor
            // is never 0 and a corner on the line is not doubled. Depths of 3 and -1 put it 0.75
            // of the way.
            if (fromDepth * toDepth < 0.f) corners[count++] = glm::mix(from, to, fromDepth / (fromDepth - toDepth));
        }
    }

    /// Keeps what `placement` puts within `pixels`.
    void KeepWithin(const Rect& pixels, const Placement& placement) {
        for (const int axis : {0, 1}) {
            const Vec2 growth{placement.right[axis], placement.up[axis]};
            // Moving by `step` changes the pixel coordinate on this axis by 1. With right = (2,
            // 0), up = (0, 2) and the origin at 10, a left edge at pixel 30 becomes the point x =
            // 10.
            const Vec2 step = growth / LengthSquared(growth);
            Keep({step * (pixels.min[axis] - placement.origin[axis]), growth});
            Keep({step * (pixels.max[axis] - placement.origin[axis]), -growth});
        }
    }
};

void Painter::Begin(const Placement& newPlacement, const Rect& newClip, const Look& newLook) {
    constexpr float kSmallestScale = 0.25f;
    constexpr float kSnapTolerance = 1e-3f;
    placement = newPlacement;
    clip = newClip;
    look = newLook;
    cut = kEverywhere;
    slice.reset();

    // The lower limit keeps the logarithm finite when something shrinks to nothing. A scale of 1.3
    // has a log2 of 0.38, which rounds to 0.5, so it is rasterised at 1.41 times the base detail.
    const float scale = std::max(std::max(Length(placement.right), Length(placement.up)) / baseDetail, kSmallestScale);
    detail = baseDetail * std::exp2(std::round(std::log2(scale) * kSizesPerOctave) / kSizesPerOctave);
    // Snapped turns pixels back into units by dividing by `detail`, which is right only for a
    // placement that is neither rotated nor between two sizes.
    snaps = Distance(placement.right, Vec2{detail, 0.f}) + Distance(placement.up, Vec2{0.f, detail}) < kSnapTolerance;
}

void Painter::CutTo(const Rect& rect) {
    cut = rect;
}

void Painter::CutToSlice(Vec2 center, float fromDegrees, float toDegrees) {
    const auto clockwiseAt = [](float degrees) {
        return Vec2{std::cos(Radians(degrees)), -std::sin(Radians(degrees))};
    };
    // Angles run clockwise from the top: 0 to 90 keeps x >= 0 and y >= 0, the top right quarter.
    // Both halves must hold at once, so a slice can span 180 degrees at most, and a wider one has
    // to be drawn in parts.
    slice = {HalfPlane{center, clockwiseAt(fromDegrees)}, HalfPlane{center, -clockwiseAt(toDegrees)}};
}

void Painter::DrawShape(const Rect& rect, const Shape& shape, Color color) {
    const Rect area{Snapped(rect.min), Snapped(rect.max)};
    if (area.IsEmpty()) return;
    // The 0.01 makes up for rounding errors: 20 pixels that come out as 19.999 still allow a
    // radius of 10.
    const int largestRadius = FloorToInt(std::min(area.Size().x, area.Size().y) * detail * 0.5f + 0.01f);
    const float outline = shape.outlineWidth > 0.f ? std::max(std::round(shape.outlineWidth * detail), 1.f) : 0.f;
    // The corner cell must be deep enough to hold the outline, so the radius is at least as large,
    // unless half of the shorter side is less.
    const int radius = std::min(RoundToInt(std::max(shape.radius * detail, outline)), largestRadius);

    if (const int halo = RoundToInt(shape.haloWidth * detail); halo > 0) {
        DrawRounded(area, {.radius = radius, .halo = halo}, shape.halo * color);
    }
    if (const Color top = shape.fill * color; top.a > 0.f) {
        const Gradient fill{area, top * shape.bottomTint, top};
        radius > 0 ? DrawRounded(area, {.radius = radius}, fill) : DrawSolid(area, fill);
    }
    if (outline > 0.f) DrawRounded(area, {.radius = radius, .outline = outline}, shape.outline * color);
}

void Painter::DrawRounded(const Rect& rect, const Corner& corner, const Gradient& color) {
    // The reference is good until the atlas is asked for another cell. Nothing below does that, as
    // DrawSolid takes just the solid spot.
    const Atlas::Cell& cell = atlas.CornerCell(corner);
    const Rect inner = rect.Grown(static_cast<float>(-corner.radius) / detail);
    const Rect outer = rect.Grown(static_cast<float>(corner.halo) / detail);
    const Slices lines{outer.min, inner.min, inner.max, outer.max};
    const Vec2 texel = 1.f / Vec2{atlas.CurrentTexture()->Size()};
    const Vec2 arcStart = cell.uv.min + texel;
    // The cell holds the top right corner alone. Running from its far end to the arc's start and
    // back mirrors it into the other three, and the middle slices repeat the line where the arc
    // starts.
    const Slices uvs{cell.uv.max, arcStart, arcStart, cell.uv.max};

    for (const std::size_t i : kCornerSlices) {
        DrawQuad(SliceAt(lines, i), SliceAt(uvs, i), color, atlas.CurrentTexture());
    }

    // The two side strips and the full-height middle neither overlap each other nor the corners,
    // so a translucent fill has the same strength everywhere.
    if (corner.halo == 0 && corner.outline == 0.f) {
        DrawSolid({{rect.min.x, inner.min.y}, {inner.min.x, inner.max.y}}, color);
        DrawSolid({{inner.max.x, inner.min.y}, {rect.max.x, inner.max.y}}, color);
        DrawSolid({{inner.min.x, rect.min.y}, {inner.max.x, rect.max.y}}, color);
        return;
    }

    // The sides of a halo or an outline are clear on the inside, and clear pixels cost as much as any.
    const Rect hole = rect.Grown(-std::min(corner.outline + 1.f, static_cast<float>(corner.radius)) / detail);
    const Slices ring{outer.min, hole.min, hole.max, outer.max};
    for (const std::size_t i : kSideSlices) {
        // The whole slice is passed along with the part to draw, so the texture keeps its scale.
        // With a radius of 12 and an outline of 2, just the outer 3 of 12 pixels are drawn.
        DrawQuad(SliceAt(lines, i), SliceAt(uvs, i), color, atlas.CurrentTexture(), SliceAt(ring, i));
    }
}

void Painter::DrawSolid(const Rect& rect, const Gradient& color) {
    static const Asset<Texture> kNoTexture;
    const bool isLarge = rect.Size().x * rect.Size().y * Square(detail) >= kLargeArea;
    DrawQuad(rect, {atlas.SolidUv(), atlas.SolidUv()}, color, isLarge ? kNoTexture : atlas.CurrentTexture());
}

void Painter::DrawIcon(const Rect& square, Icon icon, Color color) {
    const float pixels = std::round(square.Size().y * detail);
    DrawCell(atlas.GlyphCell(faces::Find(icon.code, {}), pixels), Snapped(square.Center() - pixels / detail * 0.5f),
             color);
}

void Painter::DrawBitmap(const Rect& rect, const Bitmap& bitmap, Color color) {
    const auto& [sprite, borders] = bitmap;
    const Vec2 toUv = sprite.uv.Size() / glm::max(sprite.size, 1.f);
    // Borders of 40 in a box 20 wide shrink by half, so that they meet instead of crossing. They
    // never grow beyond their own size.
    const Vec2 squeeze = glm::min(rect.Size() / glm::max(borders.Total(), 1.f), 1.f);
    const Slices lines{rect.min, rect.min + borders.min * squeeze, rect.max - borders.max * squeeze, rect.max};
    const Slices uvs{sprite.uv.min, sprite.uv.min + borders.min * toUv, sprite.uv.max - borders.max * toUv,
                     sprite.uv.max};
    for (std::size_t i = 0; i < kSliceCount; ++i) DrawQuad(SliceAt(lines, i), SliceAt(uvs, i), color, sprite.texture);
}

void Painter::DrawText(const Paragraph& paragraph, const Rect& block, float scale, float align, Color color,
                       Color shadow) {
    const float size = paragraph.Font().size * scale;
    const float lineHeight = paragraph.Font().lineHeight * size;
    const Vec2 drop{0.f, std::round(size * kShadowDrop * detail) / detail};
    // This puts the middle of the capitals on the middle of the line. At size 20 with a line
    // height of 24, capitals are 14.54 high, and the baseline lies 19.27 below the top, which
    // leaves 4.73 above and below them.
    float baseline = block.max.y - (lineHeight + faces::kCapHeight * size) * 0.5f;
    for (const Paragraph::Line& line : paragraph.Lines()) {
        const Vec2 start = Snapped({block.min.x + (block.Size().x - line.width * size) * align, baseline});
        if (shadow.a > 0.f) DrawLine(line, start - drop, size, shadow.WithAlpha(shadow.a * color.a), true);
        DrawLine(line, start, size, color, false);
        baseline -= lineHeight;
    }
}

void Painter::DrawLine(const Paragraph::Line& line, Vec2 start, float size, Color color, bool isShadow) {
    constexpr float kLargestPhasedSize = 32.f;  // pixels; in larger text, nobody sees a third of one
    const float pixels = size * detail;
    const int phases = pixels <= kLargestPhasedSize ? Atlas::kPhases : 1;
    for (const Paragraph::Letter& letter : line.letters) {
        if (letter.code <= ' ') continue;
        // Positions count in thirds of a pixel for small text: 10.4 pixels become 31, which is
        // pixel 10 and phase 1. They are measured from the first letter, which so lands on the
        // snapped start.
        const int x = RoundToInt((letter.x - line.letters.front().x) * pixels * static_cast<float>(phases));
        const int y = letter.glyph.face == faces::Face::Icons ? -RoundToInt(kIconDrop * pixels) : 0;
        // A tag replaces the colour but not the text's alpha, so tagged letters fade along with
        // the rest.
        const Color tint = letter.color && !isShadow ? Unpack(*letter.color) * kWhite.WithAlpha(color.a) : color;
        DrawCell(atlas.GlyphCell(letter.glyph, pixels, x % phases, isShadow),
                 start + Vec2{Int2{x / phases, y}} / detail, tint);
    }
}

void Painter::DrawCell(const Atlas::Cell& cell, Vec2 origin, Color color) {
    // The texture is asked for after the cell was made, since making it may have started a new
    // one.
    DrawQuad({origin + cell.area.min / detail, origin + cell.area.max / detail}, cell.uv, color,
             atlas.CurrentTexture());
}

void Painter::DrawQuad(const Rect& rect, const Rect& uv, const Gradient& color, const Asset<Texture>& texture,
                       const Rect& part) {
    const Rect kept = rect.Intersection(cut).Intersection(part);
    const Rect pixels = placement.Around(kept);
    if (kept.IsEmpty() || !pixels.Overlaps(clip)) return;

    Polygon polygon{{kept.min, {kept.max.x, kept.min.y}, kept.max, {kept.min.x, kept.max.y}}, 4};
    if (pixels.Intersection(clip) != pixels) polygon.KeepWithin(clip, placement);
    if (slice) {
        for (const HalfPlane& half : *slice) polygon.Keep(half);
    }

    const PackedColor plain = Shown(color.top);
    const auto vertex = [&](std::size_t index) -> OverlayVertex {
        const Vec2 point = polygon.corners[std::min(index, polygon.count - 1)];
        const float height = InverseLerp(color.span.x, color.span.y, point.y);
        // Texture positions follow from the place within the uncut rectangle, so cutting hides a
        // part of the picture and does not squeeze it.
        return {placement.Apply(point), glm::mix(uv.min, uv.max, (point - rect.min) / rect.Size()),
                color.top == color.bottom ? plain : Shown(Lerp(color.bottom, color.top, height))};
    };
    // The polygon is drawn as a fan from corner 0, two triangles to a quad. With five corners the
    // second quad is 0, 3, 4, 4, its last corner repeated by the limit above. If the cuts left
    // nothing, no quad is added.
    for (std::size_t i = 1; i + 1 < polygon.count; i += 2) {
        overlay.AddQuad({vertex(0), vertex(i), vertex(i + 1), vertex(i + 2)}, texture);
    }
}

Vec2 Painter::Snapped(Vec2 point) const {
    // Slightly more than a half is added, so that an edge meant to lie at 10.5 goes to 11 even if
    // it comes out as 10.4995.
    return snaps ? (glm::floor(placement.Apply(point) + 0.501f) - placement.origin) / detail : point;
}

PackedColor Painter::Shown(Color color) const {
    constexpr Vec3 kLuminance{0.3f, 0.59f, 0.11f};
    // The weights add up to 1, so a grey keeps its value at any saturation. Lightness then mixes
    // towards white or black: -0.25 takes a quarter of the brightness away.
    const Vec3 saturated = glm::mix(Vec3{Dot(color.Rgb(), kLuminance)}, color.Rgb(), look.saturation);
    const Vec3 lit = glm::mix(saturated, look.lightness > 0.f ? kOne : kZero, std::abs(look.lightness));
    return Pack({lit.r, lit.g, lit.b, color.a * look.opacity});
}

}  // namespace engine::ui
