/*
 * Models the right shoulder parts about the shoulder joint, with +x pointing outwards. Several
 * start from the common `Shell` and add blades or feathers, while the others are built from plain
 * solids that are tilted first and then moved onto the joint. The callers scale, place and mirror
 * the result, so nothing here deals with the left side or with bones.
 */
#include "content/art/people/robots/motifs.h"

namespace content::people::pauldrons {

using namespace engine;

namespace {

/// A shell over the joint, whose outer end is `rise` higher than its inner one. A seam of light crosses it.
Model Shell(const Finish& f, float length, float rise) {
    // `length` has to exceed 0.04, or the seam at its middle would come before the section at
    // 0.02.
    const Outline arch = outline::Symmetric({{0.42f, -0.5f}, {0.5f, 0.f}, {0.24f, 0.5f}});
    // The height grows in proportion to x. In `Swept` it goes from 0.045 at the joint to 0.085 at
    // the outer end, 0.19 m away.
    const auto ring = [&](float x, Vec2 size) { return Section{x, size, {0.f, 0.045f + rise * x / length}}; };
    const float seam = length * 0.5f;
    return {f.Armour(Loft(arch, Axis::X,
                          {ring(-0.05f, {0.17f, 0.1f}), ring(0.02f, {0.23f, 0.16f}), ring(seam, {0.21f, 0.14f})})),
            f.Light(Loft(arch, Axis::X, {ring(seam, {0.2f, 0.132f}), ring(seam + 0.014f, {0.2f, 0.132f})})
                        .Without(kRight)
                        .Without(-kRight)),
            f.Accent(Loft(arch, Axis::X, {ring(seam + 0.014f, {0.21f, 0.14f}), ring(length, {0.11f, 0.05f})}))};
}

}  // namespace

Model Swept(const Finish& f) {
    return {Shell(f, 0.19f, 0.04f), f.Accent(Blade({0.03f, 0.09f, 0.07f}, {0.2f, 0.22f, -0.12f}, {0.09f, 0.035f}))};
}

// The upright spike is single; the slanted one gets a twin behind it through the mirroring in z.
Model Spiked(const Finish& f) {
    return {Shell(f, 0.17f, -0.02f), f.Accent(Blade({0.02f, 0.06f, 0.f}, {0.08f, 0.28f, 0.f}, {0.08f, 0.08f})),
            f.Accent(Blade({0.07f, 0.04f, 0.04f}, {0.25f, 0.18f, 0.08f}, {0.07f, 0.07f}).Mirrored(Axis::Z))};
}

// Each scale lies 0.052 lower and 0.015 further out than the one above.
Model Scaled(const Finish& f) {
    return f.Feather({-0.08f, 0.13f, 0.f}, {0.18f, 0.05f, 0.f}, 0.22f, kUp, f.livery.armour)
        .Repeated(3, {0.015f, -0.052f, 0.f});
}

Model Crystals(const Finish& f) {
    return {
        Shell(f, 0.14f, -0.02f),
        f.Light(Blade({0.03f, 0.05f, 0.f}, {0.15f, 0.33f, -0.02f}, {0.08f, 0.08f}, kForward, 0.65f)),
        f.Accent(
            Blade({0.04f, 0.04f, 0.02f}, {0.25f, 0.18f, 0.07f}, {0.075f, 0.075f}, kForward, 0.65f).Mirrored(Axis::Z))};
}

// Three mirrorings turn one lit tube into eight, four in front and four behind. They sit at 0.143,
// just clear of the box, which ends at 0.14.
Model Launcher(const Finish& f) {
    return Model{
        f.Armour(Box({0.19f, 0.18f, 0.28f}, 0.025f)), f.Accent(Box({0.2f, 0.19f, 0.05f})),
        f.Light(Patch({0.036f, 0.034f}, {0.04f, 0.04f}, 0.143f).Mirrored().Mirrored(Axis::Y).Mirrored(Axis::Z))}
        .Turned(-6.f, 0.f, -8.f)
        .At(0.07f, 0.09f, 0.f);
}

Model Scythe(const Finish& f) {
    // The thin lit copy is hidden inside the hook except where its shift of 0.016 brings it out
    // along the outer edge.
    const Outline hook{{0.f, 0.08f}, {0.12f, 0.f}, {0.23f, 0.1f}, {0.22f, 0.3f}, {0.16f, 0.15f}};
    return {Shell(f, 0.13f, 0.f), f.Accent(Extrude(hook, Axis::Z, 0.05f, 0.012f)),
            f.Light(Extrude(hook, Axis::Z, 0.012f).At(0.016f, 0.f, 0.f))};
}

// Stacked upright along y, then leaned outwards by 38 degrees as one piece before it is moved.
Model Coil(const Finish& f) {
    return Model{f.Armour(Lathe({{0.12f, -0.04f}, {0.115f, 0.04f}, {0.06f, 0.085f}})),
                 f.Light(Cylinder(0.035f, 0.17f, 6).At(0.f, 0.15f, 0.f)),
                 f.Accent(Cylinder(0.07f, 0.02f, 6).At(0.f, 0.115f, 0.f).Repeated(2, kUp * 0.055f))}
        .Turned(0.f, 0.f, -38.f)
        .At(0.03f, 0.02f, 0.f);
}

// The mirrored nozzle gives the drum an opening at both ends.
Model Turbine(const Finish& f) {
    return Model{f.Armour(Lathe({{0.075f, -0.14f}, {0.105f, 0.f}, {0.1f, 0.08f}}, 8, Axis::Z)),
                 f.Accent(Lathe({{0.105f, 0.08f}, {0.09f, 0.135f}}, 8, Axis::Z)),
                 f.Nozzle(0.07f, 0.02f).At(0.f, 0.f, -0.145f).Mirrored(Axis::Z)}
        .At(0.06f, 0.06f, 0.f);
}

// The accented slat fills the gap at 0.075 between the armoured ones at 0 and 0.15. The strip of
// light at 0.206 caps the last slat, whose tilted edge reaches 0.15 + 0.05 * cos(14) = 0.199.
Model Slats(const Finish& f) {
    const Model slat = Box({0.1f, 0.025f, 0.24f});
    return Model{f.Armour(Model(slat).Turned(0.f, 0.f, 14.f).Repeated(2, kRight * 0.15f)),
                 f.Accent(Model(slat).Turned(0.f, 0.f, 14.f).At(0.075f, 0.f, 0.f)),
                 f.Light(Box({0.016f, 0.022f, 0.24f}).At(0.206f, 0.014f, 0.f)),
                 f.Frame(Box({0.16f, 0.08f, 0.16f}).At(0.05f, -0.05f, 0.f))}
        .Turned(0.f, 0.f, -38.f)
        .At(0.02f, 0.13f, 0.f);
}

// The lit ring takes up the 0.016 between the rim of the dome and the wider accented band below
// it.
Model Domed(const Finish& f) {
    return {Model{f.Armour(Lathe({{0.135f, 0.f}, {0.12f, 0.07f}, {0.06f, 0.125f}}).Smooth(50.f)),
                  f.Light(Open(Cylinder(0.133f, 0.016f)).At(0.f, -0.008f, 0.f)),
                  f.Accent(Cylinder(0.142f, 0.035f).At(0.f, -0.033f, 0.f))}
                .Turned(0.f, 0.f, -28.f)
                .At(0.05f, 0.02f, 0.f),
            f.Accent(Plate({{-0.03f, 0.07f, -0.11f}, {0.f, 0.07f, -0.11f}, {0.f, 0.07f, 0.11f}, {-0.03f, 0.07f, 0.11f}},
                           {0.02f, 0.14f, 0.f}, 0.6f))};
}

Model Winged(const Finish& f) {
    return {Shell(f, 0.15f, 0.f),
            f.Feather({0.f, 0.08f, 0.f}, {0.22f, 0.26f, -0.02f}, 0.09f, kForward, f.livery.accent),
            f.Feather({0.02f, 0.07f, 0.f}, {0.3f, 0.14f, -0.02f}, 0.09f, kForward, f.livery.accent)};
}

}  // namespace content::people::pauldrons
