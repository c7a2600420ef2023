/*
 * Builds small glowing or painted models in code: pickups, a ball, a barrel, and marks for places
 * and people. The functions share no state, and each call makes a new model. Details that lie on a
 * surface are made slightly thicker than the part beneath, or set off from it, so that they show.
 */
#include "content/art/props/mission_props.h"

#include "content/art/kit/kit.h"
#include "engine/math/random.h"

namespace content::mission_props {

using namespace engine;
using namespace palette;

namespace {

/// Flat, with its arms along x and y.
Model Cross(float span, float depth) {
    return {Box({span, span / 3.f, depth}), Box({span / 3.f, span, depth})};
}

/// Around the y axis, from height 0.
Model Hoop(float radius, float width, float height, int sides) {
    const float inner = radius - width;
    // The first point comes again at the end to close the section; without it the inner wall would
    // be missing.
    return Lathe({{inner, 0.f}, {radius, 0.f}, {radius, height}, {inner, height}, {inner, 0.f}}, sides);
}

}  // namespace

Model Banknotes() {
    // Each part is thicker in z than the one before, 0.09, 0.096, 0.11 and 0.12, so it shows on
    // both faces.
    const Model wad{
        Box({0.66f, 0.32f, 0.09f}, 0.012f).Paint(kMoney),
        Box({0.56f, 0.23f, 0.096f}).Paint(kMoney.Shaded(0.62f)),
        Box({0.16f, 0.33f, 0.11f}).Paint(kChalk),
        Cylinder(0.055f, 0.12f, 8, Axis::Z).Paint(kObjective),
    };
    return Model{Model(wad).Turned(0.f, 0.f, 24.f).At(0.f, 0.04f, -0.055f),
                 Model(wad).Turned(0.f, 0.f, -8.f).At(0.f, -0.04f, 0.055f)}
        .Glow(0.45f);
}

Model Coin() {
    const Model face{
        Lathe({{0.36f, -0.05f}, {0.45f, -0.05f}, {0.45f, 0.05f}, {0.36f, 0.05f}, {0.36f, -0.05f}}, 16, Axis::Z),
        Cylinder(0.37f, 0.05f, 16, Axis::Z).Shaded(0.8f),
        Extrude({{0.08f, 0.28f}, {-0.16f, -0.04f}, {-0.02f, -0.04f}, {-0.08f, -0.28f}, {0.16f, 0.05f}, {0.02f, 0.05f}},
                Axis::Z, 0.1f)};
    // The disc is 0.05 thick, so its faces lie 0.025 either side of the middle. The orange test
    // finds them by that and passes over rim and sign, whose faces are at 0.05.
    return Model(face)
        .Paint(kObjective)
        .PaintWhere(kOrange, [](Vec3 middle, Vec3) { return std::abs(std::abs(middle.z) - 0.025f) < 0.005f; })
        .Gloss(0.6f)
        .Glow(0.35f);
}

Model Ball() {
    // Six panels of two colours about the vertical, and white caps.
    const auto panel = [](Vec3 middle) {
        // Numbers sectors of 60 degrees from -3 upwards. An odd negative number leaves -1, not 1,
        // so the test is for 0: -75 degrees gives -2, which is even and turns yellow.
        return static_cast<int>(std::floor(std::atan2(middle.z, middle.x) / (kPi / 3.f)));
    };
    return Sphere(kBallRadius, 12)
        .Paint(kRed)
        .PaintWhere(kCabYellow, [&](Vec3 middle, Vec3) { return panel(middle) % 2 == 0; })
        .PaintWhere(kChalk, [](Vec3 middle, Vec3) { return std::abs(middle.y) > 0.8f * kBallRadius; })
        .Smooth()
        .Gloss(0.5f);
}

Model FirstAidCase() {
    return {
        Box({0.7f, 0.5f, 0.24f}, 0.05f).Paint(kChalk).Glow(0.3f),
        Box({0.715f, 0.515f, 0.03f}, 0.012f).Paint(kSteel),
        Cross(0.33f, 0.26f).Paint(kMoney).Glow(0.8f),
        Tube({{-0.13f, 0.24f, 0.f}, {-0.1f, 0.33f, 0.f}, {0.1f, 0.33f, 0.f}, {0.13f, 0.24f, 0.f}}, 0.022f).Paint(kIron),
    };
}

Model ExplosiveBarrel() {
    constexpr int kSides = 12;
    const Model sign{Polygon({{0.f, 0.17f, 0.f}, {-0.17f, -0.13f, 0.f}, {0.17f, -0.13f, 0.f}})
                         .TwoSided()
                         .Paint(kObjective)
                         .Glow(0.4f),
                     Box({0.035f, 0.12f, 0.01f}).At(0.f, 0.02f, 0.f).Paint(kRubber),
                     Box({0.035f, 0.035f, 0.01f}).At(0.f, -0.085f, 0.f).Paint(kRubber)};
    // The hoops share out the height less one hoop's own 0.05, so the fourth ends level with
    // kBarrelHeight. The signs stand 0.01 off the drum.
    return Model{
        Cylinder(kBarrelRadius - 0.02f, kBarrelHeight - 0.03f, kSides).Standing().Paint(kDanger).Smooth().Gloss(0.3f),
        Hoop(kBarrelRadius, 0.04f, 0.05f, kSides).Repeated(4, kUp * (kBarrelHeight - 0.05f) / 3.f).Paint(kIron),
        Cylinder(0.06f, 0.04f, 6).At(0.2f, kBarrelHeight - 0.02f, 0.f).Paint(kSteel),
        Model(sign).At(0.f, kBarrelHeight / 2.f, kBarrelRadius - 0.01f).Around(3),
    }
        .Occluded(0.5f);
}

Model ZoneRing(float radius) {
    // The tip is at -z and the chevron is placed at +z, so it points to the middle of the ring.
    const Model chevron = Extrude({{0.f, -0.3f}, {0.45f, 0.2f}, {0.f, 0.02f}, {-0.45f, 0.2f}}, Axis::Y, 0.04f);
    return Model{Hoop(radius, 0.22f, 0.08f, 32), Model(chevron).At(0.f, 0.05f, radius * 0.68f).Around(6)}
        .Paint(kObjective)
        .Glow();
}

Model ZoneLight(float radius, float height) {
    return Cylinder(radius - 0.1f, height, 32)
        .Without(kUp)
        .Without(kDown)
        .Standing()
        .Graded(kObjective.WithAlpha(0.65f), kObjective.WithAlpha(0.f));
}

Model Scorch(float radius) {
    // The wave moves the edge by up to 8 percent. It scales the height too, so WithY puts the old
    // one back.
    Model scorch =
        Cone(radius, 0.08f, 14, radius * 0.85f)
            .Deformed([](Vec3 at) { return WithY(at * (1.f + 0.08f * std::sin(7.f * at.x + 4.f * at.z)), at.y); })
            .Paint(kRubber);
    // The seed is fixed, so equal radii give equal marks. A further draw inside the loop would
    // shift the coals after it.
    RandomStream scatter{1};
    for (int i = 0; i < 18; ++i) {
        const Vec2 at = scatter.InCircle() * radius * 0.8f;
        Model coal = Box(Vec3{scatter.Range(0.15f, 0.35f)}).Turned(scatter.Rotation()).At(at.x, 0.06f, at.y);
        scorch.Add(i % 2 == 0 ? coal.Paint(kOrange).Glow() : coal.Paint(kIron));
    }
    return scorch;
}

Model Cocoon() {
    Model strands;
    for (int i = 0; i < 9; ++i) {
        // Tilts alternate so that neighbouring strands cross.
        const float tilt = i % 2 == 0 ? 20.f : -24.f;
        const float height = 0.2f - 0.085f * static_cast<float>(i);
        strands.Add(
            Hoop(0.29f, 0.03f, 0.04f, 8).Scaled({1.f, 1.f, 0.78f}).Turned(tilt / 3.f, 0.f, tilt).At(0.f, height, 0.f));
    }
    return strands.Paint(kChalk).Glow(0.4f);
}

Model Exclamation() {
    return Model{Cone(0.04f, 0.3f, 6, 0.08f).At(0.f, 0.15f, 0.f), Sphere(0.06f, 6).At(0.f, 0.04f, 0.f)}
        .Paint(kDanger)
        .Glow();
}

}  // namespace content::mission_props
