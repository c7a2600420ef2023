/*
 * Builds the one-off effects of shots, hits and explosions by stacking particle layers. A base
 * layer such as Embers or Billows brings its defaults, and the chained calls replace some of them,
 * so the numbers here are overrides and not additions. The finished list goes to Aimed or Upright,
 * which choose the axis that the layers are thrown around. Marked then wraps some of the results
 * to add a marker component to the same look.
 */
#include "content/art/effects/effects.h"
#include "content/art/effects/layers.h"
#include "content/art/kit/palette.h"
#include "engine/scene/object.h"
#include "game/npc_weapons/extras/extras.h"

// Shots, hits and explosions.
namespace content::effects {
namespace {

using namespace KavoGame::Character::Extras;

/// Tags an effect with the marker of its kind, under the same name.
template <class Marker>
Template Marked(const Template& look) {
    // The lambda holds its own copy of the look, since the argument may be gone by the time an
    // object is built. The look goes on first and the marker joins it on the same root.
    return {look.Name(), [look](engine::Object& root) {
                look.BuildOn(root);
                root.Add<Marker>();
            }};
}

// One streak in flight. Its life is worked out from its speed: at 120 the result is 50 / 120 *
// 1.3, about 0.54 s, which covers 65 m. The extra 30% is there because Embers fades over the
// second half of its life, so the streak is still partly visible at 50 m. A speed of zero would
// divide by zero.
Layer Bullet(Color color, float width, float speed) {
    constexpr float kReach = 50.f;
    // Embers comes with drag and gravity. Both have to be zeroed, or the streak would slow down
    // and drop, and the reach worked out from a constant speed would no longer hold.
    return Embers(color, width)
        .Burst(1)
        .Thrown(0.f, speed)
        .Slowed(0.f)
        .Lifted(0.f)
        .Stretched(0.05f)
        .Lasting(kReach / speed * 1.3f);
}

/// The tongues of flame that leave a barrel.
Layer Jet(Color color, float size) {
    // Flash supplies a very short life and a single particle; this turns it into three flames.
    // Speed grows with size, so 0.4 gives 3.2 to 8.8. Stretched is needed as well as Showing,
    // because Showing changes only the picture and Flash does not face along its motion.
    return Flash(color, size)
        .Showing(Shape::Flame)
        .Burst(3)
        .Thrown({0.f, 9.f}, {size * 8.f, size * 22.f})
        .Stretched(0.04f)
        .Attached();
}

// BodyHit and ZombieHit differ only in the fluid's colour, so a change here alters both. The mist
// takes the same colour at 0.7 alpha and is cut to 0.3 s, well below the usual life of Billows.
Template Wound(std::string name, Color fluid) {
    return Aimed(std::move(name),
                 {Drops(fluid, 0.14f).Burst(16).Thrown({0.f, 75.f}, {1.5f, 5.f}),
                  Billows(fluid.WithAlpha(0.7f), 1.f).Burst(3).Thrown({0.f, 70.f}, {0.5f, 2.f}).Lasting(0.3f),
                  Flash(kWhiteHot, 0.7f)});
}

/// `size` is the width of the ball of fire.
Template Blast(std::string name, float size) {
    // Lengths and speeds of the fire and smoke scale with size, but the times are fixed, so a
    // bigger blast does not last longer. The soot starts 0.14 s late and lives up to 2.3 s, which
    // makes it the last to go, at 2.44 s. Chips grow more slowly than the fire: 0.37 wide at size
    // 4 and 0.475 at 7.5. The order of the list matters, since each layer's position is stored in
    // its style.
    return Upright(std::move(name), {Billows(kSoot, size)
                                         .Burst(8)
                                         .After(0.14f)
                                         .Within(size * 0.25f)
                                         .Thrown({0.f, 70.f}, {size * 0.8f, size * 2.f})
                                         .Lifted(size * 0.9f)
                                         .Lasting({1.4f, 2.3f}),
                                     Wave(kWhiteHot.WithAlpha(0.45f), size * 3.f),
                                     Chips(palette::kIron, 0.25f + size * 0.03f)
                                         .Burst(14)
                                         .Thrown({10.f, 70.f}, {7.f, 9.f + size})
                                         .Lasting({1.f, 1.6f}),
                                     Blaze(size * 0.6f)
                                         .Burst(11)
                                         .Within(size * 0.1f)
                                         .Thrown({0.f, 85.f}, {size * 1.8f, size * 3.f})
                                         .Lifted(size * 1.6f),
                                     Blaze(size * 0.55f)
                                         .Burst(4)
                                         .After(0.1f)
                                         .Within(size * 0.15f)
                                         .Thrown({0.f, 50.f}, {size, size * 2.f})
                                         .Lifted(size * 2.f)
                                         .Lasting({0.7f, 1.f}),
                                     Embers(kFlameYellow, 0.06f + size * 0.015f)
                                         .Burst(26)
                                         .Thrown({0.f, 85.f}, {size * 2.f, size * 4.5f})
                                         .Lasting({0.5f, 1.2f}),
                                     Flash(kFlameYellow, size * 1.3f).Lasting(0.12f)});
}

// The spread of 80 to 88 lies almost at right angles to the aim, so under Upright the puffs run
// out along the ground instead of rising.
Layer DustRing(float speed, float size) {
    return Billows(kDust, size).Burst(18).Thrown({80.f, 88.f}, {speed * 0.8f, speed});
}

// The stones start scattered within 0.6 of the centre and at half to full speed, so they do not
// leave as one even ring.
Layer Stones(int count, float speed) {
    return Chips(palette::kStone, 0.35f).Burst(count).Within(0.6f).Thrown({15.f, 55.f}, {speed * 0.5f, speed});
}

}  // namespace

Template MuzzleFlash() {
    // The flame and the flash are attached to the object and the smoke is not. The smoke also
    // outlives them, with 0.45 s against 0.09 s.
    return Aimed("MuzzleFlash",
                 {Billows(kSteam.WithAlpha(0.3f), 0.45f).Burst(2).Thrown({0.f, 15.f}, {1.f, 2.5f}).Lasting(0.45f),
                  Jet(kFlameOrange, 0.4f), Flash(kFlameYellow, 0.65f).Attached()});
}

Template CannonBlast() {
    // Two sets of smoke make the shape: one goes forward in a narrow cone, the other goes out
    // sideways at 70 to 85 around the muzzle. Both outlast the fire, which is gone after 0.35 s at
    // most.
    return Aimed(
        "CannonBlast",
        {Billows(kGreySmoke, 2.4f).Burst(6).Thrown({0.f, 20.f}, {3.f, 13.f}).Lasting({1.f, 1.6f}),
         Billows(kSteam, 1.5f).Burst(8).Thrown({70.f, 85.f}, {3.5f, 4.5f}),
         Blaze(1.3f).Burst(6).Thrown({0.f, 12.f}, {5.f, 22.f}).Lasting({0.2f, 0.35f}), Flash(kFlameYellow, 2.6f)});
}

Template Tracer() {
    return Aimed("Tracer", {Bullet(kFlameOrange, 0.17f, 120.f)});
}

Template EnergyShot() {
    // The bolt is not attached, so it flies free of the gun, while the jet and the flash are. At
    // speed 110 it lives 50 / 110 * 1.3, about 0.59 s, and so sets the length of the whole effect.
    return Aimed("EnergyShot", {Bullet(palette::kEnergy, 0.3f, 110.f), Jet(palette::kEnergy, 0.35f),
                                Flash(palette::kEnergy, 0.6f).Attached()});
}

Template EnergyFlash() {
    return Aimed("EnergyFlash", {Jet(palette::kEnergy, 0.3f), Flash(palette::kEnergy, 0.55f).Attached()});
}

Template Sparks() {
    return Marked<SparksSFX>(Aimed(
        "Sparks", {Embers(kFlameYellow, 0.07f).Burst(18).Thrown({0.f, 65.f}, {3.f, 9.f}), Flash(kFlameYellow, 0.7f)}));
}

Template GroundHit() {
    // The layers end one after another: the flash first, then sparks by 0.35 s, chips by 0.6 s and
    // dust by 0.7 s.
    return Marked<SparksSFX>(Aimed(
        "GroundHit", {Billows(kDust, 1.1f).Burst(4).Thrown({0.f, 30.f}, {0.6f, 3.5f}).Lasting({0.4f, 0.7f}),
                      Chips(palette::kStone, 0.11f).Burst(7).Thrown({0.f, 45.f}, {2.5f, 5.f}).Lasting({0.4f, 0.6f}),
                      Embers(kFlameYellow, 0.05f).Burst(7).Thrown({0.f, 70.f}, {4.f, 10.f}).Lasting({0.15f, 0.35f}),
                      Flash(kWhiteHot, 0.55f)}));
}

Template WaterHit() {
    return Marked<WaterSpraySFX>(
        Upright("WaterHit",
                {Wave(kFoam, 1.8f).Lasting(0.7f),
                 Billows(kFoam.WithAlpha(0.6f), 0.8f).Burst(4).Thrown({0.f, 20.f}, {0.8f, 2.f}).Lasting({0.4f, 0.7f}),
                 Drops(kFoam, 0.13f).Burst(24).Within(0.1f).Thrown({0.f, 12.f}, {3.5f, 7.f}).Lasting({0.5f, 0.9f})}));
}

Template BodyHit() {
    return Marked<BloodSFX>(Wound("BodyHit", Color::Hex(0xC42B2B)));
}

Template ZombieHit() {
    return Marked<BloodSFX>(Wound("ZombieHit", Color::Hex(0x86C232)));
}

Template PunchHit() {
    // The sparks leave fast in every direction, but a drag of 8 in place of 1.5 stops them early,
    // which keeps the star small.
    return Aimed("PunchHit",
                 {Embers(kWhiteHot, 0.07f).Burst(10).Thrown(kEveryWay, {6.f, 10.f}).Slowed(8.f).Lasting(0.22f),
                  Wave(engine::kWhite, 1.6f).Lasting(0.2f), Flash(kFlameYellow, 1.f).Lasting(0.12f)});
}

Template WebHit() {
    // The web is a single mote with its picture swapped. It keeps the keys of Motes, so it grows
    // from nothing and shrinks away again instead of fading.
    return Aimed("WebHit", {Drops(kFoam, 0.09f).Burst(10).Thrown({40.f, 90.f}, {2.f, 4.f}),
                            Motes(engine::kWhite, 2.4f).Showing(Shape::Web).Burst(1).Spinning(10.f).Lasting(0.7f)});
}

Template Dust() {
    return Upright("Dust", {Billows(kDust, 1.1f).Burst(8).Thrown({65.f, 88.f}, {1.5f, 3.f}).Lasting({0.5f, 0.9f})});
}

Template Debris() {
    return Upright("Debris", {Chips(palette::kWood, 0.4f).Burst(18).Within(0.4f).Thrown({0.f, 70.f}, {3.f, 7.f}),
                              Billows(kDust, 1.5f).Burst(6).Within(0.3f).Thrown({20.f, 90.f}, {1.f, 3.f})});
}

Template Splash() {
    // The spout needs a downward lift of -9 because Billows would otherwise drift upwards; this
    // makes the column fall back. The second ring is smaller and starts 0.25 s later, so it ends
    // last, at 1.25 s.
    return Marked<WaterSpraySFX>(Upright(
        "Splash",
        {Wave(kFoam, 4.5f).Lasting(1.1f), Wave(kFoam, 3.f).After(0.25f).Lasting(1.f),
         Billows(kFoam, 1.2f).Burst(7).Thrown({0.f, 22.f}, {2.f, 6.5f}).Slowed(1.f).Lifted(-9.f).Lasting({0.6f, 0.9f}),
         Drops(kFoam, 0.17f).Burst(36).Within(0.3f).Thrown({8.f, 35.f}, {3.f, 7.f}).Lasting({0.6f, 1.1f})}));
}

Template Explosion() {
    return Marked<ExplosionSFX>(Blast("Explosion", 4.f));
}

Template BigExplosion() {
    return Marked<ExplosionSFX>(Blast("BigExplosion", 7.5f));
}

Template Landing() {
    return Upright("Landing", {Wave(kFoam, 9.f), DustRing(11.f, 2.2f), Stones(14, 8.f)});
}

Template GroundSlam() {
    // The white ring starts 0.1 s after the wider energy ring and so runs inside it. A size of 21
    // is the full width, which gives a radius of about 10.
    return Upright("GroundSlam",
                   {Wave(palette::kEnergy, 21.f).Lasting(0.55f), Wave(engine::kWhite, 14.f).After(0.1f).Lasting(0.5f),
                    DustRing(22.f, 3.2f), Stones(24, 12.f),
                    Embers(palette::kEnergy, 0.16f).Burst(30).Within(1.f).Thrown({0.f, 60.f}, {10.f, 22.f}),
                    Flash(palette::kEnergy, 5.f).Lasting(0.14f)});
}

}  // namespace content::effects
