#include "content/art/lighting.h"

#include "content/art/kit/palette.h"
#include "content/art/noise.h"
#include "engine/math/random.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace content {

using namespace engine;

namespace {

constexpr float kSunElevation = 38.f;
/// The heading that the light travels in: off the street grid, so that no two walls of a block are lit alike.
constexpr float kSunHeading = 56.f;

constexpr Color kHaze = Color::Hex(0xE6DDD0);

/// Fair-weather clouds, bright on the side towards the sun.
Picture Clouds() {
    constexpr int kSize = 256;
    constexpr Int2 kTowardsSun{kSize - 3, kSize - 2};  // texels, round the tile
    std::vector<float> thickness;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x)
            thickness.push_back(0.36f + 0.42f * TilingNoise(Vec2{x, y} / float{kSize}, 7, 4, 3));
    }
    const auto at = [&](Int2 texel) { return thickness[texel.y % kSize * kSize + texel.x % kSize]; };

    Picture picture{Int2{kSize}};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float here = at({x, y});
            const float sunshine = 1.45f - here * 1.1f + (here - at(Int2{x, y} + kTowardsSun)) * 2.f;
            picture.At(x, y) = Pack({sunshine, 0.f, 0.f, here});
        }
    }
    return picture;
}

/// A piece of the skyline between two headings, fading into the haze at its foot. Heights are in degrees.
void AddSilhouette(MeshData& mesh, Vec2 headings, Vec2 heights, Color color) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto add = [&](float heading, float height, Color paint) {
        mesh.vertices.push_back({.position = Euler(-height, heading, 0.f) * kForward, .color = Pack(paint)});
    };
    add(headings.x, 0.f, kHaze);
    add(headings.x, heights.x, color);
    add(headings.y, heights.y, color);
    add(headings.y, 0.f, kHaze);
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

/// Hills, and two rows of towers in front of them.
MeshData Skyline() {
    constexpr float kHillStep = 4.f;
    const auto swell = [](float heading, int seed) { return TilingNoise({heading / 360.f, 0.4f}, 7, 3, seed); };
    MeshData mesh;
    for (float heading = 0.f; heading < 360.f; heading += kHillStep) {
        const float next = heading + kHillStep;
        AddSilhouette(mesh, {heading, next}, Vec2{swell(heading, 1), swell(next, 1)} * 2.f + 3.5f,
                      Color::Hex(0xC3C8D2));
    }
    RandomStream random{5};
    for (const auto& [tallest, color] : {std::pair{7.f, Color::Hex(0xB4BCCB)}, {4.5f, Color::Hex(0xA3ACBE)}}) {
        for (float heading = 0.f; heading < 360.f; heading += random.Range(1.2f, 3.f)) {
            const float height = tallest * random.Range(0.3f, 1.f) * Clamp(0.7f + swell(heading, 2), 0.25f, 1.f);
            AddSilhouette(mesh, {heading, heading + random.Range(1.f, 2.2f)}, Vec2{height}, color);
        }
    }
    return mesh;
}

}  // namespace

Atmosphere& AddLateAfternoon() {
    Atmosphere& air = CreateObject("Late afternoon").Add<Atmosphere>();
    air.sun = {
        .direction = Euler(kSunElevation, kSunHeading, 0.f) * kForward, .color = palette::kSunlight, .intensity = 1.1f};
    // Sunlit walls pale the sky's blue, and what comes from below has bounced off the streets.
    air.fill = {.fromAbove = Lerp(palette::kSkyFill, palette::kChalk, 0.3f),
                .fromBelow = Color::Hex(0xA89E9C),
                .intensity = 0.8f};
    air.fog = {.enabled = true, .color = kHaze};
    air.sky = {.low = Color::Hex(0x9CC2E4),
               .high = Color::Hex(0x4A86CF),
               .clouds = Cached([] { return MakeTexture(Clouds(), {.repeats = true}); }),
               .cloudLight = Color::Hex(0xFFF4E2),
               .cloudShade = Color::Hex(0xC0C2D8),
               .skyline = Cached([] { return MakeMeshLater(Skyline); })};
    return air;
}

}  // namespace content
