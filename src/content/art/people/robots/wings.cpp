/*
 * Models what a robot carries on its back, about the middle of the pack, with +x to the right and
 * -z away from the body. The feathered kinds share `Fan`, which spreads feathers from one root,
 * and the rest are built from solids along a handy axis, then turned and moved into place. The
 * robot's pack adds the mirrored twin and binds the bone, so each function gives one side only.
 */
#include "content/art/people/robots/motifs.h"

namespace content::people::wings {

using namespace engine;

namespace {

/// Feathers from `root` to each of `tips`, in the two colours by turns.
Model Fan(const Finish& f, Vec3 root, float width, std::initializer_list<Vec3> tips) {
    // The first feather takes the accent, so three tips give accent, armour, accent. Without tips
    // the fan is empty.
    Model fan;
    bool accented = true;
    for (const Vec3& tip : tips) {
        fan.Add(f.Feather(root, tip, width, kForward, accented ? f.livery.accent : f.livery.armour));
        accented = !accented;
    }
    return fan;
}

}  // namespace

Model Folded(const Finish& f) {
    // Lies about two thirds of the way up the armoured arm, so the feathers spring from it.
    constexpr Vec3 kWrist{0.19f, 0.17f, -0.1f};
    return {f.Armour(Blade({0.02f, -0.06f, -0.03f}, {0.27f, 0.29f, -0.13f}, {0.12f, 0.06f}, kForward, 0.6f)),
            Fan(f, kWrist, 0.105f, {{0.47f, -0.3f, -0.2f}, {0.35f, -0.42f, -0.18f}, {0.21f, -0.36f, -0.14f}})};
}

Model Stacks(const Finish& f) {
    // Modelled lying down, with its mouth at -z. The pitch of 68 degrees stands it up with the
    // mouth on top, leaning 22 degrees back; each copy is then rolled outwards by its own angle.
    const Model pipe = Model{f.Accent(Cylinder(0.04f, 0.4f, 6, Axis::Z).At(0.f, 0.f, -0.16f)),
                             f.Nozzle(0.055f, 0.09f).At(0.f, 0.f, -0.42f)}
                           .Turned(68.f, 0.f, 0.f);
    return {Model(pipe).Turned(0.f, 0.f, -12.f).At(0.08f, 0.f, -0.03f),
            Model(pipe).Scaled(0.85f).Turned(0.f, 0.f, -38.f).At(0.11f, -0.08f, -0.05f)};
}

Model Stingers(const Finish& f) {
    const auto stinger = [&](Vec3 knee, Vec3 tip) {
        return Model{f.Lining(Beam({0.05f, 0.f, -0.03f}, knee, {0.04f, 0.04f})),
                     f.Feather(Lerp(knee, tip, -0.2f), tip, 0.13f, kForward, f.livery.accent)};
    };
    return {stinger({0.34f, 0.17f, -0.18f}, {0.5f, -0.2f, -0.12f}),
            stinger({0.24f, -0.14f, -0.16f}, {0.26f, -0.52f, -0.14f})};
}

Model Shards(const Finish& f) {
    return Fan(f, {0.03f, 0.f, -0.05f}, 0.12f, {{0.3f, 0.4f, -0.16f}, {0.48f, 0.08f, -0.2f}, {0.36f, -0.3f, -0.16f}});
}

// The barrel points to -z and sinks 0.02 into the box. A pitch of 96 degrees stands it upright,
// leaning 6 degrees forwards.
Model Cannons(const Finish& f) {
    return Model{f.Accent(Box({0.12f, 0.13f, 0.3f}, 0.025f)),
                 f.Armour(Cylinder(0.036f, 0.3f, 6, Axis::Z).At(0.f, 0.f, -0.28f)),
                 f.Nozzle(0.05f, 0.08f).At(0.f, 0.f, -0.48f)}
        .Turned(96.f, 0.f, 0.f)
        .At(0.17f, -0.02f, -0.08f);
}

Model Cloak(const Finish& f) {
    return {
        Fan(f, {0.12f, 0.16f, -0.03f}, 0.15f, {{0.46f, -0.6f, -0.2f}, {0.3f, -0.76f, -0.26f}, {0.12f, -0.7f, -0.3f}})};
}

Model Ring(const Finish& f) {
    Model half;
    // With their mirrored twins these make six segments. None lies at 0 or 180, where a segment
    // would coincide with its own twin.
    for (const float degrees : {-35.f, -90.f, -145.f}) {
        const Model arc = Extrude(outline::Symmetric({{0.1f, 0.23f}, {0.135f, 0.3f}}), Axis::Z, 0.05f);
        half.Add(Model{f.Accent(arc), f.Light(Box({0.21f, 0.02f, 0.06f}).At(0.f, 0.265f, 0.f)),
                       f.Armour(Blade(kUp * 0.05f, kUp * 0.4f, {0.06f, 0.09f}, kForward, 0.65f))}
                     .Turned(0.f, 0.f, degrees));
    }
    // Moved only in y and z, since the ring has to stay centred on the mirror plane.
    return half.At(0.f, 0.02f, -0.08f);
}

// The yaw of 18 degrees sweeps the wing back towards its tip.
Model Jet(const Finish& f) {
    return Model{
        f.Accent(Extrude({{0.05f, 0.13f}, {0.5f, -0.14f}, {0.52f, -0.28f}, {0.05f, -0.1f}}, Axis::Z, 0.04f, 0.014f)),
        f.Light(Beam({0.14f, -0.14f, 0.f}, {0.5f, -0.28f, 0.f}, {0.02f, 0.02f})),
        f.Feather({0.5f, 0.02f, 0.f}, {0.52f, -0.4f, 0.f}, 0.12f, kRight, f.livery.armour)}
        .Turned(0.f, 18.f, 0.f)
        .At(0.f, 0.f, -0.03f);
}

// The roll leans the hilt to the right and takes the blade across the middle, so the mirrored twin
// crosses it. The lit edge runs 0.055 past the blade's end.
Model Swords(const Finish& f) {
    return Model{f.Accent(Box({0.06f, 0.75f, 0.03f}).At(0.f, -0.14f, 0.f)),
                 f.Light(Box({0.016f, 0.8f, 0.036f}).At(0.03f, -0.17f, 0.f)),
                 f.Armour(Box({0.13f, 0.025f, 0.07f}).At(0.f, 0.25f, 0.f)),
                 f.Frame(Box({0.034f, 0.22f, 0.034f}).At(0.f, 0.37f, 0.f))}
        .Turned(0.f, 8.f, -35.f)
        .At(0.f, 0.f, -0.1f);
}

Model Shield(const Finish& f) {
    const Outline half{{0.f, 0.2f}, {0.22f, 0.14f}, {0.19f, -0.17f}, {0.f, -0.42f}};
    // Scaling shrinks the accent's depth too, from -0.028 to about -0.0235, so the emblem at
    // -0.028 lies clear behind it.
    return Model{
        f.Armour(Extrude(half, Axis::Z, 0.04f)), f.Accent(Patch(half, -0.028f).Scaled(0.84f)),
        f.Light(Patch({{0.f, 0.12f}, {0.022f, 0.03f}, {0.13f, 0.f}, {0.022f, -0.03f}, {0.f, -0.26f}}, -0.028f))}
        .Turned(0.f, -14.f, 0.f)
        .At(0.f, -0.02f, -0.14f);
}

// Four tips, so the colours end on armour, and the feathers reach further out than those of
// `Folded`.
Model Spread(const Finish& f) {
    return {f.Armour(Blade({0.02f, -0.06f, -0.03f}, {0.3f, 0.26f, -0.14f}, {0.12f, 0.06f}, kForward, 0.6f)),
            Fan(f, {0.17f, 0.12f, -0.11f}, 0.12f,
                {{0.68f, 0.3f, -0.26f}, {0.7f, 0.02f, -0.25f}, {0.58f, -0.24f, -0.22f}, {0.38f, -0.4f, -0.18f}})};
}

}  // namespace content::people::wings
