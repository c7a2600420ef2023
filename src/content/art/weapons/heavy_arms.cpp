/*
 * Makes the launchers, the energy guns and the minigun, and also a rocket and a grenade. Guns
 * point along z with the grip at the origin; tubes carried on the shoulder lie higher and share
 * one pair of grips. Rings and mirrored pairs are laid out about the z axis first and raised to
 * their height after, because the copies are made about the origin. The minigun comes as two
 * models with a common axis, so that the barrels can turn apart from the body.
 */
#include "content/art/weapons/gun_parts.h"
#include "content/art/weapons/weapon_models.h"

namespace content::weapons {

using namespace engine;
using namespace palette;

namespace {

/// The height of a tube that lies on the shoulder.
constexpr float kShoulderBore = 0.13f;

/// Both grips of such a tube.
Model ShoulderGrips() {
    return {PistolGrip(kPolymer), Block({-0.04f, 0.05f}, {0.24f, 0.095f}, 0.036f, kIron),
            Block({0.18f, -0.06f}, {0.222f, 0.055f}, 0.034f, kPolymer)};
}

Model Warhead() {
    // Points are (radius, z). The band from -0.03 to 0.03 has its faces' middles at 0 and turns
    // mustard; the neighbours' lie at -0.085 and 0.1. Paint must come before PaintWhere, or it
    // would cover the stripe.
    return Lathe({{0.025f, -0.14f}, {0.07f, -0.03f}, {0.07f, 0.03f}, {0.015f, 0.17f}}, 8, Axis::Z)
        .Paint(kOlive)
        .PaintWhere(kMustard, [](Vec3 middle, Vec3) { return std::abs(middle.z) < 0.01f; })
        .Smooth(40.f);
}

/// Glowing rings round the barrel.
Model Coils(float from, int count, float spacing, float radius, Color color) {
    // Uses Rod's default height, so it fits only barrels that lie at `kBore`.
    return Rod(from, from + spacing * 0.4f, radius, color).Glow().Repeated(count, kForward * spacing);
}

}  // namespace

// The first At sets the chambers' distance from the drum's axis, Around spreads them, and the
// second At moves the whole drum. The top chamber comes to 0.046 + 0.045 = 0.091, in line with the
// barrel at 0.09.
Model GrenadeLauncher() {
    return {
        PistolGrip(kPolymer),
        Stock(-0.04f, kOlive),
        Block({-0.05f, 0.045f}, {0.1f, 0.13f}, 0.052f, kGunmetal),
        Cylinder(0.028f, 0.14f, 8, Axis::Z)
            .At(0.f, 0.046f, 0.f)
            .Around(6, Axis::Z)
            .At(0.f, 0.045f, 0.17f)
            .Paint(kOlive)
            .Smooth(),
        Rod(0.09f, 0.11f, 0.078f, kIron, 0.045f),
        Rod(0.235f, 0.25f, 0.078f, kIron, 0.045f),
        Block({0.f, 0.125f}, {0.34f, 0.142f}, 0.03f, kPolymer),
        Rod(0.25f, 0.46f, 0.034f, kGunmetal, 0.09f),
        Barrel(0.45f, 0.5f, 0.04f, kOrange, 0.09f),
        Block({0.28f, -0.04f}, {0.32f, 0.06f}, 0.034f, kPolymer),
        Sight({0.32f, 0.142f}, 0.045f),
    };
}

// The warhead's tail is at 0.55 - 0.14 = 0.41, just inside the tube, which ends at 0.42. The test
// on the normal blackens the flat rear face of the flare and not its sides.
Model RocketLauncher() {
    return {
        ShoulderGrips(),
        Rod(-0.45f, 0.42f, 0.034f, kGunmetal, kShoulderBore),
        Rod(-0.32f, -0.04f, 0.048f, kWalnut, kShoulderBore),
        Rod(-0.3f, -0.28f, 0.051f, kIron, kShoulderBore).Repeated(2, kForward * 0.22f),
        Lathe({{0.075f, -0.6f}, {0.034f, -0.44f}}, 8, Axis::Z)
            .At(0.f, kShoulderBore, 0.f)
            .Paint(kIron)
            .PaintWhere(kBlack, [](Vec3, Vec3 normal) { return normal.z < -0.9f; }),
        Rod(0.04f, 0.17f, 0.018f, kPolymer, 0.18f).At(-0.04f, 0.f, 0.f),
        Sight({0.38f, 0.16f}, 0.04f),
        Warhead().At(0.f, kShoulderBore, 0.55f),
    };
}

Model FireLauncher() {
    // At height 0 and not at the bore, because Around turns the copies about the z axis; the box
    // and its mouths are then raised together by 0.165.
    const Model mouth = Rod(0.42f, 0.45f, 0.03f, kOrange, 0.f).Glow();
    return {
        ShoulderGrips(),
        Model{Box({0.16f, 0.16f, 0.76f}, 0.025f).At(0.f, 0.f, 0.02f).Paint(kRed),
              Box({0.18f, 0.18f, 0.07f}, 0.025f).At(0.f, 0.f, -0.35f).Repeated(2, kForward * 0.75f).Paint(kIron),
              Box({0.166f, 0.166f, 0.025f}, 0.025f).At(0.f, 0.f, 0.22f).Repeated(2, kForward * 0.05f).Paint(kCabYellow),
              Model{mouth}.At(0.038f, 0.038f, 0.f).Around(4, Axis::Z)}
            .At(0.f, 0.165f, 0.f),
        Tube({{0.f, 0.24f, -0.1f}, {0.f, 0.285f, -0.07f}, {0.f, 0.285f, 0.07f}, {0.f, 0.24f, 0.1f}}, 0.011f)
            .Paint(kIron),
    };
}

Model Blaster() {
    return {
        PistolGrip(kNavy),
        Lathe({{0.015f, -0.08f}, {0.044f, -0.04f}, {0.048f, 0.04f}, {0.026f, 0.12f}}, 8, Axis::Z)
            .At(0.f, kBore, 0.f)
            .Paint(kChalk)
            .Smooth(),
        Slab({{-0.08f, 0.165f}, {-0.04f, 0.12f}, {0.08f, 0.115f}}, 0.014f, kOrange),
        Rod(0.12f, 0.24f, 0.014f, kSteel),
        Coils(0.13f, 3, 0.032f, 0.031f, kEnergy),
        Rod(0.235f, 0.26f, 0.021f, kOrange),
    };
}

// The lit strip is 0.064 wide in a body of 0.06, so it shows on both sides.
Model LaserGun() {
    return {
        PistolGrip(kNavy),
        Stock(-0.08f, kNavy),
        Slab({{-0.1f, 0.048f}, {0.33f, 0.04f}, {0.39f, 0.075f}, {0.3f, 0.135f}, {0.f, 0.15f}, {-0.1f, 0.12f}}, 0.06f,
             kChalk),
        Block({0.f, 0.085f}, {0.27f, 0.105f}, 0.064f, kEnergy).Glow(),
        Block({0.11f, -0.05f}, {0.17f, 0.05f}, 0.036f, kNavy),
        Block({0.125f, -0.035f}, {0.155f, 0.03f}, 0.04f, kEnergy).Glow(),
        Rod(0.35f, 0.58f, 0.016f, kIron),
        Coils(0.41f, 4, 0.04f, 0.028f, kEnergy),
        Rod(0.57f, 0.61f, 0.026f, kChalk),
    };
}

Model Railgun() {
    // Its heights count from the bore. Mirroring about height 0 makes a pair with a gap of 0.028,
    // and only then are both raised to `kBore`. The glowing rod, 0.018 across, fits between them.
    const Model rail = Slab({{0.2f, 0.014f}, {0.82f, 0.014f}, {0.76f, 0.04f}, {0.2f, 0.05f}}, 0.04f, kSteel);
    return {
        PistolGrip(kPolymer),
        Stock(-0.08f, kPlum),
        Slab({{-0.09f, 0.045f}, {0.26f, 0.025f}, {0.26f, 0.145f}, {-0.06f, 0.145f}}, 0.066f, kIron),
        Rod(0.f, 0.2f, 0.018f, kViolet, 0.1f).Glow().At(0.028f, 0.f, 0.f).Mirrored(),
        Model{rail}.Mirrored(Axis::Y).At(0.f, kBore, 0.f),
        Rod(0.26f, 0.74f, 0.009f, kViolet).Glow(),
        Block({0.36f, 0.03f}, {0.39f, 0.14f}, 0.056f, kPlum).Repeated(3, kForward * 0.11f),
        Block({0.06f, 0.14f}, {0.11f, 0.165f}, 0.02f, kPolymer),
        Barrel(-0.02f, 0.21f, 0.022f, kPolymer, 0.18f),
    };
}

Model MinigunBody() {
    return {
        Tube({{0.f, -0.06f, 0.09f}, {0.f, -0.06f, -0.005f}, {0.f, 0.06f, 0.005f}, {0.f, 0.06f, 0.09f}}, 0.016f)
            .Paint(kPolymer),
        Block({0.07f, -0.08f}, {0.3f, 0.08f}, 0.13f, kGunmetal),
        Rod(0.3f, 0.38f, 0.072f, kRed, 0.f),
        Tube({{-0.06f, 0.07f, 0.26f}, {-0.06f, 0.14f, 0.26f}, {0.05f, 0.14f, 0.26f}, {0.05f, 0.07f, 0.26f}}, 0.014f)
            .Paint(kPolymer),
        Cylinder(0.09f, 0.15f, 10, Axis::X).At(0.f, -0.14f, 0.19f).Paint(kOlive).Smooth(),
        Cylinder(0.008f, 0.09f, 5, Axis::Z)
            .At(0.078f, -0.07f, 0.19f)
            .Repeated(7, {-0.001f, 0.018f, 0.f})
            .Paint(kBrass)
            .Mirrored(),
    };
}

// Starts at 0.38, where the body's red collar ends. The barrels reach 0.042 + 0.015 = 0.057 from
// the axis, so the rings of radius 0.068 enclose them.
Model MinigunBarrels() {
    return {Barrel(0.38f, 0.92f, 0.015f, kSteel, 0.042f).Around(6, Axis::Z),
            Rod(0.56f, 0.59f, 0.068f, kIron, 0.f).Repeated(2, kForward * 0.27f)};
}

// The fins start 0.015 from the axis, inside the body's radius of 0.024, so that no gap shows at
// their roots.
Model Rocket() {
    const Model fin = Slab({{-0.42f, 0.015f}, {-0.3f, 0.015f}, {-0.38f, 0.08f}, {-0.44f, 0.08f}}, 0.012f, kIron);
    return {Warhead(), Rod(-0.42f, -0.13f, 0.024f, kGunmetal, 0.f), Model{fin}.Around(4, Axis::Z)};
}

Model Grenade() {
    return {Limb(kZero, kForward * 0.06f, 0.05f, 0.045f, 8).Paint(kOlive).Smooth(),
            Rod(-0.06f, 0.f, 0.054f, kBrass, 0.f)};
}

}  // namespace content::weapons
