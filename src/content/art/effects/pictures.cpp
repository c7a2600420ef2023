/*
 * Paints the textures of effects by evaluating a small function at the centre of each pixel. The
 * shapes of particles share one atlas of 4 by 4 cells, filled by `Paint` from the table of
 * painters; `PictureOf` finds a shape's part of it through the same `CellOf`, so the two can't
 * drift apart. Beams, cords, treads and markers get textures of their own through `Painted`. The
 * finished textures and the particle material are kept by `Cached`.
 */
#include "content/art/effects/pictures.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/material.h"
#include "engine/render/texture.h"

// Each picture is a function of a point that runs from -1 to 1 across it.
namespace content::effects {

using namespace engine;

namespace {

constexpr int kCellSize = 64;
constexpr int kCellsAcross = 4;
// The 13 shapes take 13 of the 16 cells; a seventeenth would need a larger `kCellsAcross`.
static_assert(static_cast<int>(Shape::Count) <= kCellsAcross * kCellsAcross);

/// 1 at `full`, easing to 0 at `gone`.
float Fade(float value, float full, float gone) {
    // `full` may also be the greater of the two, which turns the fade round: `Fade(y, 0.4f,
    // -0.95f)` is 1 at 0.4 and falls to 0 at -0.95.
    return SmoothStep(1.f, 0.f, InverseLerp(full, gone, value));
}

Color White(float alpha, float brightness = 1.f) {
    return kWhite.Shaded(brightness).WithAlpha(alpha);
}

float AngleOf(Vec2 p) {
    return std::atan2(p.y, p.x);
}

/// A heap of round lumps, each lighter in its middle, so that it reads as a volume at any angle.
Color Puff(Vec2 p) {
    constexpr Vec3 kLumps[] = {{-0.08f, 0.02f, 0.66f}, {0.36f, 0.2f, 0.5f},     {0.06f, 0.6f, 0.27f},
                               {-0.34f, 0.44f, 0.33f}, {-0.66f, -0.06f, 0.22f}, {-0.26f, -0.38f, 0.47f},
                               {0.26f, -0.56f, 0.26f}, {0.54f, -0.26f, 0.3f}};  // x, y, radius
    float height = 0.f;
    float cover = 0.f;
    for (const Vec3& lump : kLumps) {
        const float out = Distance(p, Vec2{lump}) / lump.z;
        // A dome that is as high as the lump's radius at its middle and 0 at its edge. The highest
        // lump wins, so large lumps come out brighter than small ones.
        height = std::max(height, (1.f - Square(out)) * lump.z);
        // Multiplying by the radius turns `out` back into a distance from the edge, so large and
        // small lumps get an equally soft rim.
        cover = std::max(cover, Fade((out - 1.f) * lump.z, -0.17f, 0.07f));
    }
    return White(cover, 0.76f + height * 0.45f);
}

Color Glow(Vec2 p) {
    // The factor 1.03 ends the glow at a radius of about 0.97, just inside the cell, so that it
    // doesn't spill into its neighbours.
    return White(Square(Clamp01(1.f - Length(p) * 1.03f)) * 0.7f + Fade(Length(p), 0.05f, 0.5f) * 0.5f);
}

/// A tongue that points up.
Color Flame(Vec2 p) {
    const float up = InverseLerp(-0.92f, 0.95f, p.y);
    // Both powers need `up` within 0 to 1, or they give NaN. The width is 0 at the foot and the
    // tip, and greatest, about 0.62, where `up` is near 0.29.
    const float halfWidth = 1.75f * std::sqrt(up) * std::pow(1.f - up, 1.2f);
    // The last factor holds the foot still and lets the sway grow towards the tip.
    const float sway = 0.16f * std::sin(up * 7.f) * up;
    return White(Fade(std::abs(p.x - sway) - halfWidth, -0.3f, 0.f));
}

Color Flash(Vec2 p) {
    // The sine is 0 at each multiple of a seventh of a turn, which gives seven spikes. Its
    // absolute value also matches on both sides of the jump of `AngleOf` from pi to -pi, so no
    // seam shows.
    const float spike = std::pow(1.f - std::abs(std::sin(AngleOf(p) * 3.5f)), 1.5f);
    // The second sine makes the spikes uneven: they reach between 0.72 and 0.96, and the hollows
    // between them 0.42.
    const float reach = 0.42f + spike * (0.42f + 0.12f * std::sin(AngleOf(p) * 3.f));
    return White(Fade(Length(p) / reach, 0.55f, 1.f));
}

Color Star(Vec2 p) {
    // The sum of roots stays small only close to the axes, which draws four thin points; the
    // shrunken glow fills the middle.
    return White(Fade(std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y)), 0.75f, 1.f) + Glow(p * 1.4f).a * 0.5f);
}

/// Brightest near its top.
Color Streak(Vec2 p) {
    return White(Fade(std::abs(p.x), 0.25f, 0.9f) * Fade(p.y, 0.7f, 0.95f) * Fade(p.y, 0.4f, -0.95f));
}

/// Sharp outside, and trailing off inwards.
Color Ring(Vec2 p) {
    return White(Fade(Length(p), 0.88f, 0.95f) * Square(InverseLerp(0.55f, 0.88f, Length(p))));
}

Color Chip(Vec2 p) {
    // The greatest of four slanted distances is small only where all four are, which cuts out an
    // uneven four-sided bit.
    const float out = std::max({p.x * 1.6f + p.y * 0.5f, p.y - p.x * 0.6f, -p.x * 1.7f - p.y * 0.3f, p.x * 0.4f - p.y});
    // Two tones, split along a slanted line, look like two facets.
    return White(Fade(out, 0.68f, 0.75f), p.x + p.y * 0.3f > 0.f ? 1.f : 0.7f);
}

Color Drop(Vec2 p) {
    return White(Fade(Length(p), 0.65f, 0.9f));
}

Color Cross(Vec2 p) {
    const Vec2 out = glm::abs(p);
    return White(Fade(std::min(out.x, out.y), 0.22f, 0.28f) * Fade(std::max(out.x, out.y), 0.76f, 0.82f));
}

Color Chevron(Vec2 p) {
    // The band peaks at y = 0.35 in the middle and falls by 0.8 for each unit sideways, so the
    // sign points up.
    return White(Fade(std::abs(p.y + std::abs(p.x) * 0.8f - 0.35f), 0.22f, 0.29f) * Fade(std::abs(p.x), 0.76f, 0.82f));
}

Color Bolt(Vec2 p) {
    // The added 2 and 3 keep the arguments of `Bounce` above 0 over the whole picture.
    const float path = Bounce(p.y * 1.3f + 2.f, 0.5f) - Bounce(p.y + 3.f, 0.19f) - 0.15f;
    const float aside = std::abs(p.x - path);
    return White((Fade(aside, 0.02f, 0.07f) + Fade(aside, 0.f, 0.3f) * 0.3f) * Fade(std::abs(p.y), 0.7f, 0.95f));
}

Color Web(Vec2 p) {
    const float fromSpoke = std::abs(std::sin(AngleOf(p) * 4.f));
    // Midway between two spokes the distance counts 1.14 times, so a thread at 0.5 on the spokes
    // dips to about 0.44 there.
    const float sagging = Length(p) * (1.f + 0.14f * fromSpoke);
    // Scaling by the distance from the middle keeps the eight spokes about equally thick along
    // their length.
    const float spokes = Fade(fromSpoke * Length(p) / 4.f, 0.012f, 0.04f) * Fade(Length(p), 0.85f, 0.95f);
    const float threads = Fade(Bounce(sagging, 0.125f), 0.012f, 0.04f) * Fade(sagging, 0.8f, 0.85f);
    return White(std::max(spokes, threads));
}

/// In the order of `Shape`.
constexpr Color (*kPainters[])(Vec2) = {Puff, Glow, Flame, Flash,   Star, Streak, Ring,
                                        Chip, Drop, Cross, Chevron, Bolt, Web};
static_assert(std::size(kPainters) == static_cast<std::size_t>(Shape::Count));

void Paint(Picture& picture, Int2 corner, Int2 size, auto painter) {
    for (int y = 0; y < size.y; ++y) {
        // The half pixel samples centres: in a cell of 64, x runs from -0.984 to 0.984. Row 0 is
        // the lowest y.
        for (int x = 0; x < size.x; ++x)
            picture.At(corner.x + x, corner.y + y) = Pack(painter((Vec2{x, y} + 0.5f) / Vec2{size} * 2.f - 1.f));
    }
}

Asset<Texture> Painted(Int2 size, Sampling sampling, auto painter) {
    Picture picture{size};
    Paint(picture, {}, size, painter);
    return MakeTexture(std::move(picture), sampling);
}

Int2 CellOf(int shape) {
    return {shape % kCellsAcross, shape / kCellsAcross};
}

Asset<Texture> ShapeAtlas() {
    // Clear, but white, so that filtering at soft edges doesn't mix in a darker colour.
    Picture picture{Int2{kCellSize * kCellsAcross}, Pack(White(0.f))};
    for (int shape = 0; shape < static_cast<int>(Shape::Count); ++shape)
        Paint(picture, CellOf(shape) * kCellSize, Int2{kCellSize}, kPainters[shape]);
    return MakeTexture(std::move(picture));
}

}  // namespace

Rect PictureOf(Shape shape) {
    constexpr float kCell = 1.f / kCellsAcross;
    return Rect::FromSize(Vec2{CellOf(static_cast<int>(shape))} * kCell, Vec2{kCell});
}

Asset<Material> ParticleMaterial() {
    return Cached([] {
        return MakeMaterial(
            {.name = "Particles", .shading = Shading::Unlit, .blend = Blend::Alpha, .texture = ShapeAtlas()});
    });
}

Asset<Texture> BeamTexture(Color sheath) {
    // Alpha is left out of the key because the painter replaces it; sheaths that differ only in
    // alpha share a texture.
    return Cached(fmt::format("{} {} {}", sheath.r, sheath.g, sheath.b), [&] {
        return Painted({64, 32}, {.repeats = true}, [&](Vec2 p) {
            // Over the picture's width of 2 both sines complete whole waves, one and three, so the
            // ends join when it repeats.
            const float out = std::abs(p.y) * (1.15f + 0.15f * std::sin(p.x * kPi) * std::sin(p.x * 3.f * kPi + p.y));
            return Lerp(sheath, kWhite, Fade(out, 0.08f, 0.35f)).WithAlpha(Fade(out, 0.25f, 0.95f));
        });
    });
}

Asset<Texture> CordTexture() {
    return Cached([] {
        return Painted({16, 16}, {.repeats = true, .mipmaps = true}, [](Vec2 p) {
            return White(1.f, (0.85f + 0.15f * std::sin((p.x + p.y * 0.6f) * kPi)) * (1.f - 0.35f * Square(p.y)));
        });
    });
}

Asset<Texture> TreadTexture() {
    return Cached([] {
        // Nothing here depends on p.y, so two rows of pixels are enough.
        return Painted({32, 2}, {}, [](Vec2 p) {
            return White(Fade(std::abs(p.x), 0.7f, 1.f) * (0.85f - 0.15f * std::cos(p.x * 3.f * kPi)));
        });
    });
}

Asset<Texture> MarkerTexture() {
    return Cached([] {
        return Painted({128, 128}, {}, [](Vec2 p) {
            // 0 near either axis and 1 away from both, which cuts the circle into four arcs.
            const float gaps = Fade(std::min(std::abs(p.x), std::abs(p.y)), 0.14f, 0.11f);
            return White(Fade(std::abs(Length(p) - 0.85f), 0.06f, 0.09f) * gaps + Fade(Length(p), 0.1f, 0.13f) +
                         Ring(p * 1.1f).a * 0.3f);
        });
    });
}

}  // namespace content::effects
