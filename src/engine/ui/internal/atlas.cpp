/*
 * Packs the alpha of glyphs and rounded corners into one white texture and hands out where they
 * lie in it. A request is first turned into a 64-bit key: a key met before returns its stored
 * cell, and a new one is rasterised, stamped at the pen and stored. The pen moves right along a
 * shelf, then up to the next one. When a shape no longer fits, a texture of the largest side takes
 * over and the stored cells are dropped, so texture, cells and pen must change together.
 */
#include "engine/ui/internal/atlas.h"

namespace engine::ui {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 2048;
constexpr int kSolidSide = 4;
constexpr float kStepsPerPixel = 4.f;  // sizes are rounded to this

float CornerAlpha(const Corner& corner, float distanceOutside) {
    // The edge is blended over one pixel: a pixel centre 0.25 inside it gets 0.75, and one that is
    // 0.5 outside gets 0.
    const float inside = Clamp01(0.5f - distanceOutside);
    if (corner.outline > 0.f) return inside - Clamp01(0.5f - distanceOutside - corner.outline);
    if (corner.halo == 0) return inside;
    return (1.f - inside) * Square(Clamp01(1.f - distanceOutside / static_cast<float>(corner.halo)));
}

faces::Coverage Rasterise(const Corner& corner) {
    const int side = 1 + corner.radius + corner.halo;
    faces::Coverage coverage{Int2{side}, Int2{-1}};
    for (int i = 0; i < side * side; ++i) {
        const Vec2 point = Vec2{coverage.offset + Int2{i % side, i / side}} + 0.5f;
        // In the extra row and column, at -0.5, the negative part counts as 0. A pixel at (-0.5,
        // 3.5) is thus 3.5 from the middle, just as along a straight edge.
        const float fromMiddle = Length(glm::max(point, 0.f)) + std::min(std::max(point.x, point.y), 0.f);
        const float alpha = CornerAlpha(corner, fromMiddle - static_cast<float>(corner.radius));
        coverage.alpha.push_back(Pack(kWhite.WithAlpha(alpha)).a);
    }
    return coverage;
}

/// Four numbers of 16 bits.
std::uint64_t Key(int a, int b, int c, int d) {
    std::uint64_t key = 0;
    for (const int part : {a, b, c, d}) key = key << 16 | static_cast<std::uint16_t>(part);
    return key;
}

}  // namespace

Atlas::Atlas(bool mipmaps) : sampling{.mipmaps = mipmaps}, padding(mipmaps ? 8 : 2) {
    StartTexture(kFirstSide);
}

void Atlas::StartTexture(int side) {
    Picture picture{Int2{side}, faces::kClearWhite};
    for (int i = 0; i < kSolidSide * kSolidSide; ++i) picture.At(i % kSolidSide, i / kSolidSide).a = 255;
    texture = MakeTexture(std::move(picture), sampling);
    cells.clear();
    pen = {kSolidSide + padding, padding};
    shelfHeight = kSolidSide;
}

Vec2 Atlas::SolidUv() const {
    return kSolidSide * 0.5f / Vec2{texture->Size()};
}

const Atlas::Cell& Atlas::GlyphCell(const faces::Glyph& glyph, float pixels, int phase, bool withRim) {
    constexpr float kRimShare = 0.05f;
    const int steps = RoundToInt(pixels * kStepsPerPixel);
    const std::uint64_t key = Key(static_cast<int>(glyph.face), glyph.index, steps, withRim ? kPhases + phase : phase);
    if (const auto found = cells.find(key); found != cells.end()) return found->second;
    const float shift = static_cast<float>(phase) / kPhases;
    // The size comes from the rounded steps, so that it agrees with the key: 13.3 pixels become 53
    // steps, and are drawn at 13.25.
    const float size = static_cast<float>(steps) / kStepsPerPixel;
    return Insert(key, faces::Rasterise(glyph, size, shift, withRim ? std::max(size * kRimShare, 1.f) : 0.f));
}

const Atlas::Cell& Atlas::CornerCell(const Corner& corner) {
    constexpr int kNoFace = -1;
    const std::uint64_t key = Key(kNoFace, corner.radius, RoundToInt(corner.outline * kStepsPerPixel), corner.halo);
    const auto found = cells.find(key);
    return found != cells.end() ? found->second : Insert(key, Rasterise(corner));
}

const Atlas::Cell& Atlas::Insert(std::uint64_t key, const faces::Coverage& coverage) {
    const Int2 room = coverage.size + padding;
    // Whatever passes this fits into a fresh texture of the largest side, beside the solid block:
    // up to 2036 pixels where the padding is 2.
    if (std::max(room.x, room.y) > kLargestSide - 2 * (kSolidSide + padding)) return cells[key];  // drawn as nothing

    if (pen.x + room.x > texture->Size().x) pen = {padding, pen.y + std::exchange(shelfHeight, 0)};
    if (glm::any(glm::greaterThan(pen + room, texture->Size()))) StartTexture(kLargestSide);

    // Stamp adds the offset again, so taking it off here puts the bottom left pixel exactly at the
    // pen.
    coverage.Stamp(texture->Edit(), pen - coverage.offset);
    const Vec2 side{texture->Size()};
    const Cell cell{Rect::FromSize(Vec2{pen} / side, Vec2{coverage.size} / side),
                    Rect::FromSize(coverage.offset, coverage.size)};
    pen.x += room.x;
    shelfHeight = std::max(shelfHeight, room.y);
    return cells[key] = cell;
}

}  // namespace engine::ui
