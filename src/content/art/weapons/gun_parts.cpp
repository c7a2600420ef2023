/*
 * Makes the painted parts that the guns share, turning side view numbers into space: a Vec2's x
 * becomes z and its y stays y. Rod and Barrel take their height as a separate argument, so one
 * call can serve the bore, a tube below it or a sight above it.
 */
#include "content/art/weapons/gun_parts.h"

namespace content::weapons {

using namespace engine;

namespace {

constexpr float kBevel = 0.004f;

}  // namespace

Model Slab(const Outline& side, float width, Color color) {
    return Extrude(side, Axis::X, width, kBevel).Paint(color);
}

Model Block(Vec2 corner, Vec2 opposite, float width, Color color) {
    return BoxBetween({-width / 2.f, corner.y, corner.x}, {width / 2.f, opposite.y, opposite.x}, kBevel).Paint(color);
}

Model Rod(float from, float to, float radius, Color color, float height) {
    return Cylinder(radius, to - from, 8, Axis::Z).At(0.f, height, (from + to) / 2.f).Paint(color).Smooth();
}

// The dark disc reaches 0.001 past the end, so it lies in front of the rod's own cap and not in
// the same plane.
Model Barrel(float from, float to, float radius, Color color, float height) {
    return {Rod(from, to, radius, color, height), Rod(to - 0.002f, to + 0.001f, radius * 0.65f, kBlack, height)};
}

Model PistolGrip(Color color) {
    return {
        Slab({{-0.018f, 0.055f}, {0.036f, 0.055f}, {0.014f, -0.072f}, {-0.046f, -0.066f}}, 0.036f, color),
        Tube({{0.f, 0.01f, 0.025f}, {0.f, 0.006f, 0.07f}, {0.f, 0.025f, 0.088f}, {0.f, 0.055f, 0.088f}}, 0.005f, 4)
            .Paint(kPolymer),
        Beam({0.f, 0.055f, 0.048f}, {0.f, 0.024f, 0.057f}, {0.008f, 0.008f}).Paint(palette::kSteel),
    };
}

// The butt is fixed and only the front end moves, so `from` must stay ahead of the outline's next
// point at -0.16.
Model Stock(float from, Color color) {
    return {
        Slab({{from, 0.11f}, {from, 0.055f}, {-0.16f, 0.025f}, {-0.27f, -0.025f}, {-0.27f, 0.1f}}, 0.042f, color),
        Block({-0.285f, -0.03f}, {-0.268f, 0.104f}, 0.048f, palette::kRubber),
    };
}

Model Sight(Vec2 base, float height) {
    return Box({0.012f, height, 0.016f}).Standing().At(0.f, base.y, base.x).Paint(kPolymer);
}

// One box per groove goes right through the gun, so `width` must exceed the part's: 0.04 on a
// 0.038 slide shows 0.001 on each side.
Model Grooves(Vec2 first, float height, int count, float spacing, float width) {
    return Box({width, height, spacing * 0.4f})
        .Standing()
        .At(0.f, first.y, first.x)
        .Repeated(count, kForward * spacing)
        .Paint(palette::kRubber);
}

}  // namespace content::weapons
