/*
 * Paints a harbour city at sunset as two pictures, and lays the city's texture over the sky's on
 * one part. The sky is a gradient in unit coordinates. The city is drawn in points around the
 * waterline, y = 0, from back to front, so that each layer covers the one before. One random
 * stream with a fixed seed runs through the districts and the harbour, so the city is the same
 * each time, but an added or moved random call changes what is drawn after it.
 */
#include "content/art/kit/drawing.h"
#include "content/screens/kit/kit.h"
#include "content/screens/title_art.h"
#include "content/screens/title_pictures.h"
#include "engine/math/random.h"
#include "engine/render/texture.h"

namespace content::screens {
namespace {

using namespace engine;

// In points from the middle of the waterline. It is wide enough for any screen.
constexpr Rect kCityArea{{-960.f, -96.f}, {960.f, 264.f}};
// The 1920 by 360 points of the area become 2880 by 540 pixels.
constexpr float kPixelsPerPoint = 1.5f;
constexpr Vec2 kSun{0.f, 46.f};

constexpr Color kHorizon = Color::Hex(0xFFB468);
constexpr Color kSilhouette = Color::Hex(0x12172F);

/// From the bottom of the screen to its top.
constexpr std::pair<float, Color> kSkyColors[] = {
    {0.12f, kHorizon},
    {0.25f, Color::Hex(0xE0706A)},
    {0.42f, Color::Hex(0x6E4480)},
    {0.66f, Color::Hex(0x23306A)},
    {1.f, Color::Hex(0x0B1330)},
};

/// A row of buildings at one distance.
struct District {
    Color color;
    // The most a wall can reach, in points above the water. Masts and roofs come on top.
    float height;
    float litShare;  ///< of its windows
};

// Farthest first, as that is the drawing order. Each nearer row is lower, so the ones behind show
// above it.
constexpr District kDistricts[] = {
    {Color::Hex(0x4E3570), 230.f, 0.f},
    {Color::Hex(0x302754), 170.f, 0.1f},
    {kSilhouette, 104.f, 0.24f},
};

// Relies on InverseLerp staying within 0 and 1. At 0.335 the first step ends on the second colour,
// the next goes half way to the third, and the rest add nothing. Above 1 the last colour holds.
Color SkyAt(float height) {
    Color color = kSkyColors[0].second;
    for (std::size_t i = 1; i < std::size(kSkyColors); ++i) {
        color = Lerp(color, kSkyColors[i].second, InverseLerp(kSkyColors[i - 1].first, kSkyColors[i].first, height));
    }
    return color;
}

void DrawWindows(Drawing& drawing, const Rect& wall, float litShare, RandomStream& random) {
    constexpr Vec2 kSpacing{8.f, 10.f};
    constexpr Vec2 kWindow{3.5f, 4.5f};
    for (float y = wall.max.y - kSpacing.y; y > kSpacing.y; y -= kSpacing.y) {
        // Stopping 1.5 window widths short keeps the last window at least one width away from the
        // wall's right edge.
        for (float x = wall.min.x + kSpacing.x; x < wall.max.x - kWindow.x * 1.5f; x += kSpacing.x) {
            if (!random.Chance(litShare)) continue;
            drawing.Fill(FigureOf(Rect::Around({x, y}, kWindow)),
                         palette::kLamplight.WithAlpha(random.Range(0.3f, 0.9f)));
        }
    }
}

void DrawBuilding(Drawing& drawing, const Rect& wall, const Ink& ink, RandomStream& random) {
    const Vec2 roof{wall.Center().x, wall.max.y};
    const float width = wall.Size().x;
    drawing.Fill(FigureOf(wall), ink);
    switch (random.Range(0, 5)) {
        case 0:
            // The slanted roof starts 1 point inside the wall, so that no seam shows between them.
            drawing.Fill({roof - Vec2{width / 2, 1}, roof + Vec2{width / 2, -1}, roof + Vec2{width / 2, 14}}, ink);
            break;
        case 1: drawing.Fill(Stroke(roof, roof + Vec2{0, 30}, 1.5f), ink); [[fallthrough]];
        case 2: drawing.Fill(FigureOf(Rect::Around(roof, {width * 0.55f, 20.f})), ink); break;
        default: break;
    }
}

void DrawDistrict(Drawing& drawing, const District& district, RandomStream& random) {
    // The shares 0, 0.1 and 0.24 mix in 0.4, 0.25 and 0.04 of the horizon's colour, so the
    // farthest row is the haziest.
    const Ink hazy = Ink::Upwards(-district.height, Lerp(district.color, kHorizon, 0.4f - district.litShare * 1.5f),
                                  district.height * 0.6f, district.color);
    for (float x = kCityArea.min.x; x < kCityArea.max.x;) {
        const float width = random.Range(26.f, 58.f);
        // The city is low in the middle, where the sun sets, and rises to frame it.
        const float rise = SmoothStep(0.16f, 1.f, std::abs(x + width / 2.f) / 640.f);
        // From 640 points off the middle `rise` is 1, so the farthest row's walls there are 103.5
        // to 230 points high.
        const Rect wall = Rect::FromSize({x, 0.f}, {width, district.height * rise * random.Range(0.45f, 1.f)});
        DrawBuilding(drawing, wall, hazy, random);
        DrawWindows(drawing, wall, district.litShare, random);
        // Neighbours overlap by 1 to 6 points, so no sky shows between them. Walls are at least 26
        // wide, so x still gains 20 or more and the loop ends.
        x += width + random.Range(-6.f, -1.f);
    }
}

/// `facing` is 1 for a jib that points right, and -1 for left.
void DrawCrane(Drawing& drawing, float x, float facing) {
    // Points from the foot of a crane that faces right; `draw` moves and mirrors them.
    constexpr std::pair<Vec2, Vec2> kGirders[] = {
        {{-14, 0}, {-10, 62}}, {{14, 0}, {10, 62}}, {{-13, 24}, {11, 48}}, {{-13, 24}, {13, 24}},
        {{-34, 62}, {76, 62}}, {{-8, 62}, {0, 90}}, {{8, 62}, {0, 90}},
    };
    constexpr std::pair<Vec2, Vec2> kCables[] = {{{0, 90}, {68, 62}}, {{0, 90}, {-32, 62}}, {{52, 62}, {52, 42}}};
    const auto draw = [&](const Figure& figure) {
        drawing.Fill(Mapped(figure, [=](Vec2 p) { return Vec2{x + p.x * facing, p.y}; }), kSilhouette);
    };
    for (const auto& [from, to] : kGirders) draw(Stroke(from, to, 3.5f));
    for (const auto& [from, to] : kCables) draw(Stroke(from, to, 1.f));
    draw(FigureOf(Rect::Around({52, 38}, {22, 9})));
}

void DrawHarbour(Drawing& drawing, RandomStream& random) {
    const float deepest = kCityArea.min.y;
    // The water reaches 1 point above the waterline, over the feet of the walls and cranes.
    drawing.Fill(FigureOf({kCityArea.min, {kCityArea.max.x, 1.f}}),
                 Ink::Upwards(deepest * 0.7f, theme::kNight, 0.f, Color::Hex(0x33295A)));
    for (int i = 0; i < 150; ++i) {  // the sun's path on the water, and the lights of the quays
        // Squaring crowds the glints near the waterline. At the limit of 0.6 their opacity reaches
        // zero.
        const float depth = Square(random.Value()) * 0.6f;
        // Even turns make the sun's path, which widens from 40 points on each side to 112. Odd
        // ones spread over the whole width.
        const float spread = i % 2 == 0 ? 40.f + depth * 120.f : kCityArea.max.x;
        const Vec2 center{kSun.x + random.Range(-spread, spread), -2.f + depth * deepest};
        const Color glint = kHorizon.WithAlpha((0.6f - depth) * (i % 2 == 0 ? 0.9f : 0.4f));
        drawing.Fill(FigureOf(Rect::Around(center, {random.Range(10.f, 54.f), 1.2f})), glint);
    }
}

}  // namespace

// The picture is 512 by 256 pixels. At height 0.4 the middle takes the colour of 0.4, and the side
// edges that of 0.54.
Picture DrawEveningSky() {
    constexpr float kPixelsHigh = 256.f;
    constexpr Rect kArea{{-1.f, 0.f}, {1.f, 1.f}};
    // The glow reaches higher above the sun than to its sides.
    const Ink sky = [](Vec2 p) { return SkyAt(p.y + 0.14f * p.x * p.x); };
    return Drawing{kArea, kPixelsHigh}.Fill(FigureOf(kArea), sky).Result();
}

Picture DrawEveningCity() {
    RandomStream random{11};
    Drawing drawing{kCityArea, kPixelsPerPoint};
    // The glow is full within 30 points and gone at 200. Half way, at 115, its opacity is 0.7 *
    // 0.25, or 0.175.
    drawing.Fill(Disc(kSun, 200.f), [](Vec2 p) {
        return palette::kSunlight.WithAlpha(0.7f * Square(InverseLerp(200.f, 30.f, Distance(p, kSun))));
    });
    // The disc reaches 16 points below the waterline, where the harbour, drawn later, hides it.
    drawing.Fill(Disc(kSun, 62.f), Ink::Upwards(0.f, Color::Hex(0xFFD27A), 100.f, Color::Hex(0xFFF6DC)));
    for (const District& district : kDistricts) DrawDistrict(drawing, district, random);
    // The two jibs point at each other across the sun, with their tips at -92 and 102.
    DrawCrane(drawing, -168.f, 1.f);
    DrawCrane(drawing, 178.f, -1.f);
    DrawHarbour(drawing, random);
    return drawing.Result();
}

// The city keeps its size in points and is pinned to the bottom, so its waterline stays 96 points
// above that edge on any screen.
Part EveningSkyline() {
    const Part skyline =
        Image(EveningCityTexture()).Named("City").Size(kCityArea.Size().x, kCityArea.Size().y).Pin(ui::kBottom, {});
    return Part{"Evening", {skyline}}.On(EveningSkyTexture()).PassThrough();
}

}  // namespace content::screens
