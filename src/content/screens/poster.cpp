/*
 * Paints a harbour at sunset from plain shapes, without a picture file. Poster lists them from
 * back to front: bands of sky, the sun, three rows of towers, the water and the glints on it.
 * Bands are placed by shares of the height, while the other shapes stand at offsets in points from
 * the middle of the shore. Sizes and places come from random streams with fixed seeds, so adding
 * or reordering a draw changes whatever is drawn after it from the same stream.
 */
#include "content/screens/poster.h"

#include "content/screens/kit/kit.h"
#include "engine/math/random.h"

namespace content::screens {

using namespace engine;

namespace {

/// Of the picture's height, from the bottom.
constexpr float kShore = 0.2f;
/// From the middle, in points: enough for the widest of screens.
constexpr float kHalfWidth = 1300.f;
// The middle of the sun, measured from the middle of the shore. The glints use its x to lie
// beneath it.
constexpr Vec2 kSunPlace{400.f, 150.f};
constexpr Color kGlow = Color::Hex(0xFFC46B);

/// A row of towers at one distance. Lengths are in points.
struct Skyline {
    std::uint64_t seed;
    Color top;
    Color foot;
    float lowest;
    float tallest;
    // The chance of each window being lit. The first skyline leaves it out, which makes it 0.
    float litShare;
};

// From the farthest row to the nearest, since later parts lie over earlier ones.
constexpr Skyline kSkylines[] = {
    {.seed = 4, .top = Color::Hex(0x9A4F72), .foot = Color::Hex(0xE5845F), .lowest = 70.f, .tallest = 230.f},
    {.seed = 9,
     .top = Color::Hex(0x4A2F5E),
     .foot = Color::Hex(0x8A4665),
     .lowest = 50.f,
     .tallest = 190.f,
     .litShare = 0.06f},
    {.seed = 2,
     .top = Color::Hex(0x171A38),
     .foot = Color::Hex(0x261F45),
     .lowest = 28.f,
     .tallest = 130.f,
     .litShare = 0.2f},
};

// The lower colour is given as a factor on the fill: 0.5 at the top and 0.25 at the bottom make
// 0.5. The red, green and blue of `top` must therefore be above zero. The alpha of `bottom` is not
// used.
ui::Shape Gradient(Color top, Color bottom) {
    return {.fill = top, .bottomTint = {bottom.r / top.r, bottom.g / top.g, bottom.b / top.b, 1.f}};
}

/// Across the whole width, between two shares of the height.
Part Band(float from, float to, Color bottom, Color top) {
    // The lower colour comes first in Band's parameters, but second in Gradient's.
    return Part{"Band"}.On(Gradient(top, bottom)).Stretch({0.f, -1.f}).Do([from, to](Object& band) {
        ui::Box::Of(band).SetAnchors({0.f, from}, {1.f, to});
    });
}

/// `foot` is the middle of its lower edge, measured from the middle of the shore.
Part Standing(const ui::Shape& shape, Vec2 foot, Vec2 size) {
    return Part{"Shape"}.On(shape).Do([foot, size](Object& object) {
        ui::Box::Of(object).Pin({0.5f, kShore}).SetPivot(ui::kBottom).SetExtraSize(size).SetOffset(foot);
    });
}

void AddWindows(Parts& parts, float middle, Vec2 towerSize, float litShare, RandomStream& random) {
    constexpr Vec2 kCell{11.f, 14.f};
    constexpr Vec2 kPane{5.f, 6.f};
    // Taking off 0.7 of a cell leaves a margin of wall. A tower of 55 by 140 gives 4.3 by 9.3, so
    // 4 columns and 9 rows. Towers are at least 40 wide, which keeps the number of columns above
    // zero for the division below.
    const Int2 cells{towerSize / kCell - 0.7f};
    for (int index = 0; index < cells.x * cells.y; ++index) {
        if (!random.Chance(litShare)) continue;
        // Columns are centred on the tower and rows count up from its foot. With 4 columns the
        // first is at -1.5 cells, which is 16.5 points left of the middle.
        const Vec2 cell{static_cast<float>(index % cells.x) - static_cast<float>(cells.x - 1) / 2.f, index / cells.x};
        const Color light = palette::kLamplight.WithAlpha(random.Range(0.35f, 0.9f));
        parts.push_back(Standing({.fill = light}, Vec2{middle, kPane.y} + cell * kCell, kPane));
    }
}

void AddTowers(Parts& parts, const Skyline& skyline) {
    RandomStream random{skyline.seed};
    // Towers stand side by side from the left edge, each starting where the last one ended. The
    // last may reach past the right edge.
    for (float left = -kHalfWidth; left < kHalfWidth;) {
        const float width = random.Range(40.f, 84.f);
        const float middle = left + width / 2.f;
        // Gives 0.35 at the middle and 1 at 620 points to either side. In the first skyline a
        // tower at the very middle is thus at most 70 + 160 * 0.35 = 126 points tall.
        const float rise = Lerp(0.35f, 1.f, std::abs(middle) / 620.f);  // low under the words
        const float height = Lerp(skyline.lowest, skyline.tallest, rise * random.Range(0.25f, 1.f));
        if (random.Chance(0.45f)) {
            // Either a thin mast or a narrower block. It starts one point below the roof and is
            // added before the tower, which hides the joint.
            const Vec2 crown = random.Chance(0.4f) ? Vec2{3.f, 30.f} : Vec2{width * 0.55f, 14.f};
            parts.push_back(Standing({.fill = skyline.top}, {middle, height - 1.f}, crown));
        }
        // The extra point of width and height closes the gaps to the next tower and to the shore.
        parts.push_back(Standing(Gradient(skyline.top, skyline.foot), {middle, -1.f}, {width + 1.f, height + 1.f}));
        AddWindows(parts, middle, {width, height}, skyline.litShare, random);
        left += width;
    }
}

void AddGlints(Parts& parts) {
    constexpr int kCount = 9;
    RandomStream random{3};
    for (int i = 0; i < kCount; ++i) {
        // Runs from 0 to 8/9 and never reaches 1, so the farthest glint from the shore is faint
        // but still there. Glints also get narrower on the way down.
        const float depth = static_cast<float>(i) / kCount;
        const ui::Shape glint{.radius = ui::Shape::kRound, .fill = kGlow.WithAlpha(0.5f * (1.f - depth))};
        const Vec2 foot{kSunPlace.x + random.Range(-24.f, 24.f), -12.f - 110.f * depth};
        parts.push_back(Standing(glint, foot, {Lerp(190.f, 50.f, depth) * random.Range(0.6f, 1.f), 3.f}));
    }
}

}  // namespace

Part Poster() {
    constexpr Color kDusk = Color::Hex(0x3B2F66);
    constexpr Color kAfterglow = Color::Hex(0xB5536F);
    constexpr ui::Shape kSun{
        .radius = ui::Shape::kRound, .fill = Color::Hex(0xFFE7A8), .haloWidth = 110.f, .halo = kGlow.WithAlpha(0.55f)};

    Parts parts{
        Band(0.7f, 1.f, kDusk, Color::Hex(0x111A38)),
        Band(0.44f, 0.7f, kAfterglow, kDusk),
        Band(kShore, 0.44f, Color::Hex(0xFFB062), kAfterglow),
        Standing(kSun, kSunPlace - Vec2{0.f, 85.f}, Vec2{170.f}),
    };
    for (const Skyline& skyline : kSkylines) AddTowers(parts, skyline);
    // Added after the towers, so the water covers the point by which they reach below the shore.
    // The glints have to come later still.
    parts.push_back(Band(0.f, kShore, theme::kNight, Color::Hex(0x33305E)));
    AddGlints(parts);
    // The scenery lets presses through, and the veil around it takes them.
    return Veil({Part{"Scenery", std::move(parts)}.PassThrough()}).Tint(theme::kNight).Named("Poster");
}

Part Wordmark() {
    constexpr ui::Font kFont{136.f, ui::Weight::ExtraBold, 0.06f, 1.f};
    return Text("K<color=#FFC933>A</color>VO", kFont).Shadowed();
}

}  // namespace content::screens
