/*
 * Cuts clothes as thin patches and shells over the middling trunk, with kChestZ and TrunkShell as
 * the measures. Strip covers the flat chest or back, Yoke carries on from its top at 1.45 to the
 * neck or shoulder, and OverShoulder takes a strap across to the back. What overlaps is kept apart
 * by its layer, a multiple of kLayer, not by the order of adding. Pieces that must bend with the
 * body are weighted along it; stiff ones are bound to one bone.
 */
#include "content/art/people/bodies/clothes.h"

#include "content/art/people/bodies/body.h"

namespace content::people {

using namespace engine;

namespace {

constexpr float kLayer = 0.005f;  // metres between a patch and what it lies on

/// A strip down the chest through (x, y) and width, or down the back for a negative `layer`. It has an edge wherever
/// the trunk has one, so that the two swell and bend together.
Model Strip(Vec2 top, float topWidth, Vec2 bottom, float bottomWidth, float layer, Color color) {
    // The left (-1) or right (1) edge at height y, on the straight line between the ends; a width
    // of 0 makes the strip end in a point.
    const auto edge = [&](float y, float side) {
        const float t = InverseLerp(top.y, bottom.y, y);
        return Vec2{Lerp(top.x, bottom.x, t) + side * 0.5f * Lerp(topWidth, bottomWidth, t), y};
    };
    Model strip;
    float from = top.y;
    // The last value stands for the strip's own end, since `to` doesn't go below the bottom. From
    // 1.45 to 1.02 the pieces meet at 1.33 and 1.13.
    for (const float crease : {1.33f, 1.13f, 0.f}) {
        const float to = std::max(crease, bottom.y);
        // Passes over creases above the strip's top, and those left once its bottom is reached.
        if (to >= from) continue;
        // The sign picks chest or back and the size the distance: layer 2 lies at 0.12, layer -2
        // at -0.12.
        strip.Add(Patch({edge(from, -1.f), edge(from, 1.f), edge(to, 1.f), edge(to, -1.f)},
                        Sign(layer) * kChestZ + layer * kLayer));
        from = to;
    }
    return strip.Paint(color).Weighted(OnTrunk);
}

/// Runs on from a strip on the chest, `x` from the middle, up to the neck or the top of the shoulder.
Model Yoke(float x, float width, float layer, Color color) {
    const float z = kChestZ + layer * kLayer;
    // A strip on the middle line climbs to the throat, any other to the top of the shoulder. The
    // test is exact, so x has to be a plain 0 for the throat.
    const Vec3 top = x == 0.f ? Vec3{0.f, 1.532f, 0.055f + layer * kLayer} : Vec3{x, 1.535f, 0.02f};
    const Vec3 half = kRight * width * 0.5f;
    const Vec3 bottom{x, 1.45f, z};
    return Polygon({bottom + half, top + half * 0.8f, top - half * 0.8f, bottom - half}).Paint(color).Bound(kChest);
}

/// The part of a strap that lies over the shoulder.
Model OverShoulder(float x, float width, Color color) {
    // Always on layer 2, in front and mirrored behind, also where the strap's strips lie on 1.5.
    return Yoke(x, width, 2.f, color).Mirrored(Axis::Z);
}

}  // namespace

Model ShirtFront(Color shirt) {
    return {Strip({0.f, 1.45f}, 0.11f, {0.f, 1.02f}, 0.09f, 1.f, shirt), Yoke(0.f, 0.11f, 1.f, shirt)};
}

// Lapels, shirt and tie lie on layers 0.5, 1 and 2. The wedge of lapel is 0.2 wide at the top and
// the shirt 0.12, so 4 cm of lapel shows on each side, and both run to a point.
Model Suit(Color jacket, Color shirt, Color tie) {
    return {Strip({0.f, 1.45f}, 0.2f, {0.f, 1.15f}, 0.f, 0.5f, jacket.Shaded(0.7f)),
            Strip({0.f, 1.45f}, 0.12f, {0.f, 1.2f}, 0.f, 1.f, shirt),
            Yoke(0.f, 0.12f, 1.f, shirt),
            Yoke(0.f, 0.025f, 2.f, tie),
            Strip({0.f, 1.45f}, 0.025f, {0.f, 1.26f}, 0.035f, 2.f, tie),
            Collar(shirt)};
}

Model Tie(Color silk) {
    return {Strip({0.f, 1.45f}, 0.028f, {0.f, 1.13f}, 0.055f, 1.f, silk), Yoke(0.f, 0.028f, 1.f, silk)};
}

// Lowered by 1.52 before the turn and raised again after it, so that the collar tips about its own
// height and not about the ground. It is an open ring, hence the two sides.
Model Collar(Color cloth) {
    return Open(Lathe({{0.105f, 1.5f}, {0.08f, 1.565f}}, 6))
        .TwoSided()
        .At(0.f, -1.52f, 0.f)
        .Turned(16.f, 0.f, 0.f)
        .At(0.f, 1.52f, -0.008f)
        .Paint(cloth)
        .Bound(kChest);
}

Model Hood(Color cloth) {
    return Loft(outline::Circle(6), Axis::Y,
                {{1.37f, {0.08f, 0.04f}, {0.f, -0.12f}},
                 {1.49f, {0.27f, 0.2f}, {0.f, -0.07f}},
                 {1.57f, {0.2f, 0.17f}, {0.f, -0.06f}}})
        .Paint(cloth)
        .Smooth()
        .Bound(kChest);
}

Model Scarf(Color wool) {
    return {Lathe({{0.125f, 1.48f}, {0.09f, 1.56f}}, 6).Paint(wool).Smooth().Bound(kChest),
            Strip({0.04f, 1.48f}, 0.06f, {0.05f, 1.2f}, 0.07f, 2.f, wool)};
}

// Half the width to either side of `height` must stay within TrunkShell's 0.85 to 1.53. The band
// is as thick as one layer, so what goes on it needs a higher one, as the buckle in Belt has.
Model Stripe(Color color, float height, float width) {
    return Open(TrunkShell(height - width * 0.5f, height + width * 0.5f, kLayer)).Paint(color);
}

// Reaches from 0.9745 to 1.0195, just under the line at 1.02 where the top's colour begins.
Model Belt(Color leather, Color buckle) {
    return {Stripe(leather, 0.997f, 0.045f),
            Patch({0.f, 0.997f}, {0.055f, 0.04f}, kChestZ + 2.f * kLayer).Paint(buckle).Weighted(OnTrunk)};
}

// The flare widens the hem alone, by the same amount in width and depth. `hem` has to lie below
// 0.9, the height of the next ring.
Model Skirt(Color cloth, float hem, float flare) {
    return Loft(outline::Square(0.25f), Axis::Y,
                {{hem, Vec2{0.4f, 0.27f} + flare}, {0.9f, {0.395f, 0.275f}}, {1.03f, {0.33f, 0.228f}}})
        .Without(kUp)
        .Paint(cloth)
        .Smooth()
        .Weighted(OnSkirt);
}

// The vest's front is at 0.128 and the pouches begin at 0.125, so they are sunk 3 mm into it and
// can do without their backs.
Model Vest(Color cloth, Color pouches) {
    return {TrunkShell(1.06f, 1.5f, 0.018f).Paint(cloth), Box({0.075f, 0.1f, 0.04f})
                                                              .Without(-kForward)
                                                              .At(0.048f, 1.16f, kChestZ + 0.035f)
                                                              .Mirrored()
                                                              .Paint(pouches)
                                                              .Weighted(OnTrunk)};
}

// Front and back run between the same points, so the straps meet over the right shoulder and at
// the left hip.
Model Sash(Color strap) {
    const auto side = [&](float layer) {
        return Strip({0.085f, 1.45f}, 0.045f, {-0.085f, 1.03f}, 0.045f, layer, strap);
    };
    return {side(2.f), side(-2.f), OverShoulder(0.085f, 0.045f, strap)};
}

Model Braces(Color strap) {
    const auto side = [&](float layer) { return Strip({0.095f, 1.45f}, 0.035f, {0.07f, 1.02f}, 0.035f, layer, strap); };
    return Model{side(1.5f), side(-1.5f), OverShoulder(0.095f, 0.035f, strap)}.Mirrored();
}

// The pack's front lies at about z = -0.09, inside the back at -0.11, which leaves no gap. The
// straps run down the chest only, as the pack hides them behind.
Model Backpack(Color canvas) {
    return {Loft(outline::Square(0.2f), Axis::Y,
                 {{1.12f, {0.27f, 0.17f}}, {1.38f, {0.27f, 0.16f}}, {1.46f, {0.18f, 0.09f}, {0.f, 0.03f}}})
                .At(0.f, 0.f, -0.175f)
                .Paint(canvas)
                .Smooth(50.f)
                .Bound(kChest),
            Model{Strip({0.095f, 1.45f}, 0.04f, {0.11f, 1.2f}, 0.03f, 1.5f, canvas.Shaded(0.7f)),
                  OverShoulder(0.095f, 0.04f, canvas.Shaded(0.7f))}
                .Mirrored()};
}

Model Satchel(Color leather) {
    return {Sash(leather),
            Box({0.2f, 0.17f, 0.07f}).Turned(0.f, 30.f, 0.f).At(-0.11f, 0.97f, -0.14f).Paint(leather).Bound(kHips)};
}

Model Holster() {
    return Box({0.045f, 0.17f, 0.08f}).At(0.18f, 0.93f, -0.05f).Paint(palette::kRubber).Bound(kHips);
}

Model Badge(Color metal) {
    return Patch({{-0.07f, 1.34f}, {-0.045f, 1.37f}, {-0.05f, 1.405f}, {-0.09f, 1.405f}, {-0.095f, 1.37f}},
                 kChestZ + kLayer)
        .Paint(metal)
        .Bound(kChest);
}

// Gives half the outline, starting and ending on the middle line so that the mirrored half closes
// it. The negative depth puts it one layer behind the back.
Model BackEmblem(Color color) {
    return Patch(outline::Symmetric(
                     {{0.f, 1.24f}, {0.03f, 1.31f}, {0.085f, 1.335f}, {0.105f, 1.42f}, {0.025f, 1.365f}, {0.f, 1.4f}}),
                 -kChestZ - kLayer)
        .Paint(color)
        .Weighted(OnTrunk);
}

// The stains and holes sit on the chest and back, one half layer further out where a stain crosses
// a hole behind.
Model Tatters(Color skin) {
    constexpr Color kGore = Color::Hex(0x6E1F22);
    return {Strip({0.f, 1.45f}, 0.13f, {0.02f, 1.24f}, 0.f, 1.f, kGore),
            Yoke(0.f, 0.13f, 1.f, kGore),
            Paired(Blade({0.1f, 1.1f, 0.085f}, {0.13f, 0.86f, 0.13f}, {0.11f, 0.02f})
                       .Mirrored(Axis::Z)
                       .Paint(kGore)
                       .Bound(kHips)),
            Strip({-0.07f, 1.24f}, 0.f, {-0.04f, 1.02f}, 0.1f, 1.f, skin),
            Strip({0.04f, 1.42f}, 0.f, {0.f, 1.13f}, 0.13f, -1.f, skin),
            Strip({-0.06f, 1.45f}, 0.08f, {-0.07f, 1.2f}, 0.f, -1.5f, kGore)};
}

// Shaped round the origin, then tipped, stretched and moved to the shoulder in that order, so that
// the tilt is about the plate's own middle. Paired makes the left one.
Model Pauldrons(Color iron, Color spikes) {
    return Paired(
        Model{Lathe({{0.125f, -0.04f}, {0.11f, 0.04f}, {0.05f, 0.085f}}, 6).Paint(iron).Gloss(0.4f),
              Cone(0.03f, 0.15f, 4).At(0.f, 0.05f, 0.f).Turned(28.f, 0.f, 0.f).Mirrored(Axis::Z).Paint(spikes)}
            .Turned(0.f, 0.f, -25.f)
            .Scaled({0.85f, 1.35f, 0.85f})
            .At(0.18f, 1.46f, 0.f)
            .Bound(kRightShoulder));
}

// Both are built round x = 0 at their true heights, so a sideways move is enough to put them on
// the arm and the leg.
Model Shackles(Color iron, Color spikes) {
    const Model bracer{Lathe({{0.085f, 0.91f}, {0.135f, 1.11f}}, 6).Paint(iron),
                       Cone(0.035f, 0.13f, 4).Turned(0.f, 0.f, -70.f).At(0.09f, 1.03f, 0.f).Paint(spikes)};
    const Model greave{Lathe({{0.09f, 0.1f}, {0.125f, 0.46f}}, 6).Paint(iron),
                       Blade({0.f, 0.33f, 0.09f}, {0.f, 0.64f, 0.16f}, {0.13f, 0.09f}, kForward, 0.5f).Paint(spikes)};
    return Paired({Model(bracer).At(kArmX, 0.f, 0.f).Bound(kRightForearm),
                   Model(greave).At(kLegX, 0.f, 0.f).Bound(kRightShin)})
        .Gloss(0.4f);
}

Model Loincloth(Color cloth) {
    return Plate({{-0.1f, 1.02f, 0.11f}, {0.1f, 1.02f, 0.11f}, {0.065f, 0.7f, 0.13f}, {-0.065f, 0.62f, 0.13f}},
                 kForward * 0.012f, 1.f)
        .Mirrored(Axis::Z)
        .Paint(cloth)
        .Weighted(OnSkirt);
}

// Three bars of fire lie 2 mm before the plate's face, at x = -0.028, 0 and 0.028. Plate and bars
// are set on the chest first, so that the mirroring puts the second plate on the back.
Model Furnace(Color iron, Color fire) {
    return Model{Lathe({{0.085f, 0.f}, {0.065f, 0.025f}}, 6, Axis::Z).Paint(iron),
                 Patch({-0.028f, 0.f}, {0.018f, 0.08f}, 0.027f).Repeated(3, kRight * 0.028f).Paint(fire).Glow()}
        .Scaled({0.8f, 1.f, 1.f})
        .At(0.f, 1.34f, kChestZ)
        .Mirrored(Axis::Z)
        .Bound(kChest);
}

}  // namespace content::people
