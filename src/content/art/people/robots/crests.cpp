/*
 * Makes the crests on the robots' heads, as parts painted by the hero's Finish. What lies on the
 * middle line is built once, while pairs are laid out on the right and mirrored. Several crests
 * share the beak over the visor. The car's roof carries the same models, enlarged, so a change
 * here shows on both.
 */
#include "content/art/people/robots/motifs.h"

namespace content::people::crests {

using namespace engine;

namespace {

/// Juts out over the visor.
Model Beak() {
    // Runs from the top of the head at z = -0.08 forward and down to z = 0.2.
    return Blade({0.f, 0.135f, -0.08f}, {0.f, 0.025f, 0.2f}, {0.19f, 0.085f}, kUp, 0.55f);
}

}  // namespace

Model Plumes(const Finish& f) {
    return {f.Accent(Beak()), f.Feather({0.f, 0.09f, 0.08f}, {0.f, 0.23f, -0.24f}, 0.12f, kUp, f.livery.accent),
            Model{f.Feather({0.08f, -0.01f, 0.08f}, {0.19f, 0.16f, -0.19f}, 0.085f, {1.f, 0.f, 0.5f}, f.livery.accent),
                  f.Armour(Blade({0.08f, -0.06f, 0.07f}, {0.17f, 0.01f, -0.18f}, {0.08f, 0.035f}, kRight))}
                .Mirrored()};
}

Model Horns(const Finish& f) {
    return {f.Accent(Beak()),
            Model{f.Accent(Beam({0.07f, 0.04f, 0.f}, {0.19f, 0.08f, 0.01f}, {0.06f, 0.055f})),
                  f.Light(Blade({0.17f, 0.04f, 0.f}, {0.17f, 0.26f, 0.09f}, {0.065f, 0.065f}, kForward, 0.22f))}
                .Mirrored()};
}

Model Cowl(const Finish& f) {
    // One half of the hood, which rises beside the face from y = -0.16 to 0.17. It is copied
    // before mirroring, and the beak and the rear feather stay outside because they lie on the
    // middle line.
    const Model hood{f.Feather({0.02f, -0.16f, -0.05f}, {0.2f, 0.17f, 0.f}, 0.17f, kForward, f.livery.armour),
                     f.Accent(Blade({0.09f, 0.02f, 0.06f}, {0.06f, -0.18f, 0.14f}, {0.045f, 0.04f}))};
    return {f.Lining(Beak()), Model(hood).Mirrored(),
            f.Feather({0.f, 0.12f, 0.02f}, {0.f, -0.03f, -0.3f}, 0.13f, kUp, f.livery.accent)};
}

Model Crown(const Finish& f) {
    // The tall middle spike is kept out of Mirrored, which would double it. With three pairs
    // beside it the crown has seven points.
    return {f.Light(Blade({0.f, 0.03f, 0.12f}, {0.f, 0.29f, 0.07f}, {0.06f, 0.05f})),
            f.Accent(Model{Blade({0.05f, 0.02f, 0.09f}, {0.11f, 0.23f, 0.05f}, {0.055f, 0.05f}),
                           Blade({0.08f, 0.f, 0.f}, {0.16f, 0.19f, -0.03f}, {0.055f, 0.05f}),
                           Blade({0.04f, 0.f, -0.08f}, {0.07f, 0.2f, -0.14f}, {0.055f, 0.05f})}
                         .Mirrored())};
}

Model Turret(const Finish& f) {
    return {f.Accent(Lathe({{0.145f, 0.04f}, {0.135f, 0.09f}, {0.08f, 0.13f}})),
            f.Accent(Box({0.17f, 0.06f, 0.1f}, 0.02f).At(0.f, -0.085f, 0.09f)),
            f.Frame(Beam({-0.11f, 0.f, -0.04f}, {-0.13f, 0.3f, -0.08f}, {0.012f, 0.012f})),
            f.Light(Box(Vec3{0.026f}).At(-0.13f, 0.3f, -0.08f))};
}

Model Crescent(const Finish& f) {
    // Half of the moon: out along the lower edge, up to the tip at {0.11, 0.29} and back along the
    // inner edge. Both ends lie on x = 0, where the halves join, 0.065 thick.
    const Outline moon = outline::Symmetric(
        {{0.f, 0.03f}, {0.09f, 0.06f}, {0.15f, 0.15f}, {0.11f, 0.29f}, {0.11f, 0.17f}, {0.06f, 0.11f}, {0.f, 0.095f}});
    return {f.Accent(Beak()), f.Light(Extrude(moon, Axis::Z, 0.018f).Turned(-20.f, 0.f, 0.f).At(0.f, 0.f, 0.13f)),
            f.Accent(Blade({0.f, 0.08f, 0.f}, {0.f, -0.03f, -0.28f}, {0.17f, 0.1f}, kUp))};
}

Model Bolts(const Finish& f) {
    const Outline bolt{{0.03f, 0.f},    {0.f, 0.14f},     {-0.035f, 0.11f}, {-0.12f, 0.28f},
                       {-0.07f, 0.04f}, {-0.035f, 0.07f}, {-0.03f, 0.f}};
    // The bolts are turned first, then moved out to the side and mirrored last, so that the left
    // one leans the opposite way.
    return {f.Accent(Box({0.07f, 0.07f, 0.22f}, 0.02f).At(0.f, 0.09f, 0.f)),
            Model{f.Accent(Cylinder(0.055f, 0.05f, 6, Axis::X)),
                  f.Light(Extrude(bolt, Axis::X, 0.02f).Turned(0.f, -35.f, -15.f))}
                .At(0.11f, 0.f, 0.f)
                .Mirrored()};
}

Model Fin(const Finish& f) {
    return {f.Accent(Extrude({{0.13f, 0.05f}, {0.02f, 0.2f}, {-0.17f, 0.28f}, {-0.1f, 0.14f}, {-0.13f, 0.f}}, Axis::X,
                             0.045f, 0.015f)),
            f.Feather({0.08f, -0.04f, 0.06f}, {0.21f, -0.01f, -0.13f}, 0.09f, {1.f, 0.f, 0.6f}, f.livery.accent)
                .Mirrored()};
}

Model WideHat(const Finish& f) {
    // The band of light is 0.006 wider than the brim, or it would be hidden inside. The hat is
    // tipped as a whole before it is raised, so its parts stay together.
    return Model{f.Accent(Cone(0.25f, 0.115f)), f.Light(Cylinder(0.256f, 0.01f)),
                 f.Armour(Cone(0.07f, 0.05f).At(0.f, 0.09f, 0.f))}
        .Turned(4.f, 0.f, 0.f)
        .At(0.f, 0.06f, 0.f);
}

Model Comb(const Finish& f) {
    // A profile seen from the side, drawn out to a thickness of 0.06 across the head; the cheek
    // blades come in a pair.
    return {f.Accent(Extrude({{0.08f, 0.09f},
                              {0.13f, 0.2f},
                              {0.02f, 0.25f},
                              {-0.12f, 0.22f},
                              {-0.22f, 0.1f},
                              {-0.23f, -0.1f},
                              {-0.1f, 0.04f}},
                             Axis::X, 0.06f, 0.018f)),
            f.Armour(Blade({0.095f, 0.06f, 0.f}, {0.05f, -0.17f, 0.12f}, {0.13f, 0.04f}, kRight, 0.45f)).Mirrored()};
}

Model Sunburst(const Finish& f) {
    Model crest = f.Accent(Beak());
    // Seven rays, 27 degrees apart, fan out to 81 degrees on either side. Even ones are long and
    // lit, odd ones short and armoured. The test compares with 0 because -3 % 2 is -1 in C++, so a
    // test for 1 would miss the odd rays on the negative side.
    for (int ray = -3; ray <= 3; ++ray) {
        const Model spoke = Blade(kUp * 0.07f, kUp * (ray % 2 == 0 ? 0.3f : 0.23f), {0.06f, 0.025f});
        // Turning comes before moving, so the rays spread from one centre, and they begin 0.07
        // away from it.
        crest.Add((ray % 2 == 0 ? f.Light(spoke) : f.Armour(spoke))
                      .Turned(0.f, 0.f, 27.f * static_cast<float>(ray))
                      .At(0.f, 0.01f, -0.05f));
    }
    return crest;
}

}  // namespace content::people::crests
