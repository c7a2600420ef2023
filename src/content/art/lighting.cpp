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

constexpr float kSunElevation = 33.f;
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

/// A ring of painted towers. All angles are degrees, and heights count from the horizon.
struct SkylineRow {
    float foot;
    float lowest;
    float tallest;
    float width;
    Color color;
};

/// From the farthest to the nearest. Those below the horizon carry the city on past the far clip for one who looks down
/// from a roof.
constexpr SkylineRow kSkylineRows[] = {
    {-2.f, 0.5f, 7.f, 1.5f, Color::Hex(0xB7BECC)},    {-5.f, -0.5f, 3.5f, 2.f, Color::Hex(0xA8B0C0)},
    {-10.f, -4.f, -1.f, 2.8f, Color::Hex(0x9BA3B4)},  {-17.f, -9.f, -4.5f, 4.f, Color::Hex(0x8E96A7)},
    {-27.f, -16.f, -10.f, 6.f, Color::Hex(0x828999)}, {-70.f, -26.f, -18.f, 9.f, Color::Hex(0x757C8B)},
};

/// A piece of the skyline between two headings, with a height at each, which pales into the haze at its foot.
void AddSilhouette(MeshData& mesh, Vec2 headings, Vec2 heights, float foot, Color color) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto add = [&](float heading, float height, Color paint) {
        mesh.vertices.push_back({.position = Euler(-height, heading, 0.f) * kForward, .color = Pack(paint)});
    };
    const Color hazy = Lerp(color, kHaze, 0.3f);
    add(headings.x, foot, hazy);
    add(headings.x, heights.x, color);
    add(headings.y, heights.y, color);
    add(headings.y, foot, hazy);
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

MeshData Skyline() {
    constexpr float kHillWidth = 4.f;
    constexpr Color kHills = Color::Hex(0xC6CBD4);
    const auto swell = [](float heading, int seed) { return TilingNoise({heading / 360.f, 0.4f}, 7, 3, seed); };
    MeshData mesh;
    for (float heading = 0.f; heading < 360.f; heading += kHillWidth) {
        const float next = heading + kHillWidth;
        AddSilhouette(mesh, {heading, next}, Vec2{swell(heading, 1), swell(next, 1)} * 2.f + 3.5f, 0.f, kHills);
    }

    RandomStream random{5};
    for (const SkylineRow& row : kSkylineRows) {
        for (float heading = 0.f; heading < 360.f;) {
            const float next = heading + row.width * random.Range(0.6f, 1.4f);
            const float height = Lerp(row.lowest, row.tallest, random.Value() * (0.8f + swell(heading, 2)));
            AddSilhouette(mesh, {heading, next}, Vec2{height}, row.foot, row.color.Shaded(random.Range(0.97f, 1.03f)));
            heading = next;
        }
    }
    return mesh;
}

}  // namespace

Atmosphere& AddLateAfternoon() {
    Atmosphere& air = CreateObject("Late afternoon").Add<Atmosphere>();
    air.sun = {
        .direction = Euler(kSunElevation, kSunHeading, 0.f) * kForward, .color = palette::kSunlight, .intensity = 1.3f};
    // Sunlit walls pale the sky's blue, and what comes from below has bounced off the streets.
    air.fill = {.fromAbove = Lerp(palette::kSkyFill, palette::kChalk, 0.3f),
                .fromBelow = Color::Hex(0xD0C4C0),
                .intensity = 0.7f};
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
