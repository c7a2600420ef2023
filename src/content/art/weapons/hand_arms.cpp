/*
 * Makes the fist and the weapons swung by hand, each returned as one painted Model. The origin is
 * in the hand: handles run along y through it, and edges and heads face forward along z. Shaft,
 * Wrap and Blade make the upright parts, while Slab, Block and Rod take (forward, up) and so fit
 * the same space.
 */
#include "content/art/weapons/gun_parts.h"
#include "content/art/weapons/weapon_models.h"

namespace content::weapons {

using namespace engine;
using namespace palette;

namespace {

/// An upright rod between two heights.
Model Shaft(float from, float to, float radius, Color color) {
    return Cylinder(radius, to - from).At(0.f, (from + to) / 2.f, 0.f).Paint(color).Smooth();
}

/// A ribbed handle.
Model Wrap(float from, float to, float radius, Color color) {
    constexpr float kRib = 0.03f;
    // Ribs start every 0.03 m, the first at `from`. A handle from -0.16 to 0.1 gets int(8.67) + 1
    // = 9 of them, the last at 0.08.
    return {Shaft(from, to, radius, color), Shaft(from, from + 0.008f, radius * 1.15f, color)
                                                .Shaded(1.5f)
                                                .Repeated(static_cast<int>((to - from) / kRib) + 1, kUp * kRib)};
}

/// Thins towards its edge, which lies `edge` metres forward of its back.
Model Blade(const Outline& side, float thickness, float back, float edge, Color color) {
    return Extrude(side, Axis::X, thickness)
        .Deformed([=](Vec3 p) {
            // Keeps the full thickness at `back` and 0.15 of it `edge` further on. With back
            // -0.014 and edge 0.032, a blade 0.008 thick is 0.0012 at z 0.018. `edge` is a
            // distance, not a place, and must not be 0.
            return Vec3{p.x * Lerp(1.f, 0.15f, (p.z - back) / edge), p.y, p.z};
        })
        .Paint(color);
}

}  // namespace

// The fingers are 0.023 deep and 0.024 apart, which leaves thin gaps. They start at -0.036 so that
// the row of four is centred on the hand.
Model Fist() {
    constexpr Color kSkin = Color::Hex(0xE8B48C);
    return {
        Box({0.06f, 0.05f, 0.066f}, 0.006f).At(0.f, -0.07f, 0.f).Paint(kRed),
        Box({0.05f, 0.085f, 0.088f}, 0.016f).At(0.f, -0.008f, 0.f).Paint(kSkin).Shaded(0.8f),
        Box({0.07f, 0.05f, 0.023f}, 0.008f).At(0.f, 0.03f, -0.036f).Repeated(4, kForward * 0.024f).Paint(kSkin),
        Beam({0.f, -0.02f, 0.052f}, {0.f, 0.f, -0.005f}, {0.09f, 0.026f}, 0.008f).Paint(kSkin),
    };
}

Model Baton() {
    return {
        Wrap(-0.08f, 0.07f, 0.019f, kRubber),   Shaft(0.07f, 0.52f, 0.019f, kNavy),
        Shaft(0.51f, 0.54f, 0.022f, kSteel),    Shaft(-0.1f, -0.08f, 0.024f, kSteel),
        Rod(0.f, 0.12f, 0.016f, kRubber, 0.1f), Rod(0.12f, 0.135f, 0.022f, kSteel, 0.1f),
    };
}

// The red bands have a radius of 0.043 where the wood has about 0.041, so they stand just proud of
// it.
Model Bat() {
    return {
        Lathe({{0.03f, -0.18f}, {0.017f, -0.155f}, {0.019f, 0.15f}, {0.04f, 0.45f}, {0.044f, 0.7f}, {0.026f, 0.73f}})
            .Paint(kWood)
            .Smooth(),
        Wrap(-0.15f, 0.1f, 0.021f, kNavy),
        Shaft(0.48f, 0.5f, 0.043f, kRed).Repeated(2, kUp * 0.04f),
    };
}

Model PocketKnife() {
    return {
        Block({-0.017f, -0.06f}, {0.017f, 0.05f}, 0.022f, kTeal),
        Block({-0.018f, 0.046f}, {0.018f, 0.064f}, 0.024f, kBrass),
        Blade({{-0.014f, 0.06f}, {0.018f, 0.06f}, {0.018f, 0.14f}, {-0.012f, 0.2f}}, 0.008f, -0.014f, 0.032f, kChrome),
    };
}

Model Crowbar() {
    return {
        Tube({{0.f, -0.17f, 0.f}, {0.f, 0.52f, 0.f}, {0.f, 0.6f, 0.025f}, {0.f, 0.625f, 0.08f}, {0.f, 0.59f, 0.13f}},
             0.016f)
            .Paint(kRed),
        Beam({0.011f, 0.597f, 0.122f}, {0.016f, 0.53f, 0.16f}, {0.015f, 0.015f}).Paint(kSteel).Mirrored(),
        Beam({0.f, -0.16f, 0.f}, {0.f, -0.24f, -0.025f}, {0.036f, 0.014f}).Paint(kSteel),
    };
}

Model GolfClub() {
    return {
        Wrap(-0.16f, 0.1f, 0.017f, kTeal),
        Shaft(0.1f, 0.8f, 0.009f, kChrome),
        Shaft(0.76f, 0.82f, 0.013f, kRubber),
        Slab({{-0.015f, 0.81f}, {0.1f, 0.8f}, {0.13f, 0.84f}, {0.11f, 0.89f}, {0.f, 0.865f}}, 0.036f, kChrome),
        Block({0.025f, 0.822f}, {0.1f, 0.832f}, 0.039f, kIron).Repeated(3, kUp * 0.016f),
    };
}

// Each saw tooth is a box turned by 45 degrees before it is placed, so that a corner points back.
// The six run from y 0.1 to 0.19, within the straight part of the blade's back.
Model CombatKnife() {
    return {
        Wrap(-0.06f, 0.06f, 0.018f, kOlive),
        Shaft(-0.08f, -0.06f, 0.022f, kIron),
        Block({-0.04f, 0.06f}, {0.048f, 0.075f}, 0.026f, kIron),
        Blade({{-0.018f, 0.07f}, {0.028f, 0.07f}, {0.032f, 0.23f}, {-0.008f, 0.33f}, {-0.018f, 0.24f}}, 0.012f, -0.018f,
              0.05f, kChrome),
        Box({0.008f, 0.012f, 0.012f})
            .Turned(45.f, 0.f, 0.f)
            .At(0.f, 0.1f, -0.018f)
            .Repeated(6, kUp * 0.018f)
            .Paint(kSteel),
    };
}

// The blade starts at z 0.125, inside the head that ends at 0.13, so the joint is closed.
Model FireAxe() {
    return {
        Block({-0.02f, -0.2f}, {0.02f, 0.66f}, 0.03f, kWood),
        Wrap(-0.2f, 0.06f, 0.024f, kRubber),
        Slab({{-0.14f, 0.58f}, {-0.03f, 0.555f}, {0.05f, 0.55f}, {0.13f, 0.5f}, {0.13f, 0.655f}, {-0.03f, 0.635f}},
             0.04f, kRed),
        Blade({{0.125f, 0.502f}, {0.165f, 0.475f}, {0.185f, 0.57f}, {0.17f, 0.665f}, {0.125f, 0.654f}}, 0.034f, 0.125f,
              0.045f, kChrome),
    };
}

}  // namespace content::weapons
