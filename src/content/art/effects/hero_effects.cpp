/*
 * Builds the hero's own effects: the two halves of a transformation, the gun's bolt and its hit,
 * the fireball, the eye glow and the web. Morph and MorphGround are both timed by kMorphMoment, so
 * they fit together only if they start at the same time. OnDemand works on an object that has
 * already been built, not on a template, and changes its emitters in place.
 */
#include "content/art/effects/hero_effects.h"

#include <fmt/format.h>

#include "content/art/effects/layers.h"
#include "content/art/kit/palette.h"
#include "content/art/people/heroes.h"
#include "content/art/people/motion/hero_moves.h"
#include "engine/scene/object.h"

namespace content::effects {

using namespace engine;
using people::kMorphMoment;

namespace {

constexpr Color kDeepBlue = Color::Hex(0x1466FF);

}  // namespace

Template Morph(int character) {
    const people::Livery& livery = people::HeroLivery(character);
    // The armour and accent plates share everything but colour and count, so both sets burst at
    // the same instant.
    const auto plates = [](Color color, int count) {
        return Chips(color, 0.3f)
            .Burst(count)
            .After(kMorphMoment)
            .Thrown(kEveryWay, {5.f, 10.f})
            .Slowed(3.f)
            .Lasting({0.4f, 0.7f});
    };
    // The halo and the arcs build up first, and the rest gathers around kMorphMoment. The flash
    // and the last halo start slightly early because they need time to brighten: the halo peaks a
    // fifth into its 0.2 s, which is 0.04 s before the moment, and the flash two fifths into its
    // 0.22 s, about 0.03 s after it. Moving a start or a life shifts that peak. The number in the
    // name keeps the characters' templates apart.
    return Upright(fmt::format("Morph {}", character),
                   {Halo(livery.light.WithAlpha(0.35f), 3.5f).Stream(12.f, 0.3f).After(0.25f).Lasting(0.35f),
                    Arcs(livery.light, 1.9f).Stream(34.f, 0.85f).After(0.15f).Within(0.9f), plates(livery.armour, 14),
                    plates(livery.accent, 10),
                    Embers(livery.light, 0.1f)
                        .Burst(46)
                        .After(kMorphMoment)
                        .Thrown(kEveryWay, {9.f, 17.f})
                        .Slowed(4.f)
                        .Lasting(0.5f),
                    Wave(livery.light, 10.f).After(kMorphMoment).Lasting(0.45f),
                    Flash(livery.light, 4.5f).After(kMorphMoment - 0.06f).Lasting(0.22f),
                    Halo(kWhite, 3.f).Burst(1).After(kMorphMoment - 0.08f).Lasting(0.2f)});
}

Template MorphGround(int character) {
    const Color light = people::HeroLivery(character).light;
    // The rings and embers stream from the start and stop at kMorphMoment, just as the plates of
    // Morph burst. Wave keeps its own burst, so the first ring appears at once. A speed of 4 and a
    // drag of 1, in place of 1 and 8, make the rings climb instead of staying on the ground.
    return Upright(fmt::format("MorphGround {}", character),
                   {Wave(light, 4.5f).Stream(7.f, kMorphMoment).Thrown(0.f, 4.f).Slowed(1.f).Lasting(0.5f),
                    Billows(kSteam, 1.6f).Burst(10).After(0.16f).Thrown(kFlatRing, {4.f, 6.f}).Lasting({0.6f, 0.9f}),
                    Embers(light, 0.07f)
                        .Stream(80.f, kMorphMoment)
                        .Across(1.3f)
                        .Thrown({0.f, 6.f}, {5.f, 10.f})
                        .Lifted(0.f)
                        .Stretched(0.12f)
                        .Lasting({0.25f, 0.45f})});
}

Template HeavyBolt() {
    // Both streaks share speed and life and have no drag or gravity, so the narrow bright one
    // stays inside the wide blue one for all of the 60 * 0.9 = 54 m. Change these values for both
    // together.
    const auto bolt = [](Color color, float width) {
        return Embers(color, width).Burst(1).Thrown(0.f, 60.f).Slowed(0.f).Lifted(0.f).Stretched(0.045f).Lasting(0.9f);
    };
    // Halo sets no burst of its own, so it has to ask for one particle here.
    return Aimed("HeavyBolt", {bolt(kDeepBlue, 0.6f), bolt(palette::kEnergy, 0.32f),
                               Halo(palette::kEnergy, 1.1f).Burst(1).Lasting(0.1f).Attached(),
                               Flash(palette::kEnergy, 0.75f).Attached()});
}

Template FireballBurst() {
    // There is no separate smoke layer, which lets the view clear quickly. The flames on the
    // ground last longest: they stream for 0.9 s and live up to 0.7 s, so the last is gone after
    // 1.6 s.
    return Upright("FireballBurst",
                   {Wave(kFlameOrange, 10.f).Lasting(0.4f),
                    Blaze(4.f).Burst(10).Within(0.8f).Thrown({0.f, 85.f}, {5.f, 12.f}).Lasting({0.4f, 0.75f}),
                    Flames(1.3f).Stream(22.f, 0.9f).Across(2.2f).Thrown({0.f, 12.f}, {0.5f, 1.5f}),
                    Embers(kFlameYellow, 0.14f).Burst(26).Thrown({0.f, 75.f}, {9.f, 19.f}),
                    Flash(kFlameYellow, 5.5f).Lasting(0.12f)});
}

Template EnergyHit() {
    return Aimed("EnergyHit", {Embers(palette::kEnergy, 0.07f).Burst(8).Thrown({10.f, 75.f}, {3.f, 8.f}),
                               Wave(palette::kEnergy, 1.1f).Lasting(0.18f), Flash(palette::kEnergy, 0.9f)});
}

Template EyeGlow() {
    // Both layers renew themselves faster than they fade. About five glows of 0.3 s and two
    // flashes of 0.09 s overlap, so the eyes flicker without going dark.
    return Aimed("EyeGlow", {Halo(palette::kDanger, 0.7f).Stream(16.f).Attached(),
                             Flash(kWhiteHot, 0.45f).Stream(25.f).Attached()});
}

Template FlyingWeb() {
    // The burst shows a web at once, without waiting for the stream. At 6 a second and 0.5 s each,
    // about three then overlap. The drops are not attached and fall behind along the way.
    return Aimed("FlyingWeb", {Billows(kWhite, 1.7f).Showing(Shape::Web).Burst(1).Stream(6.f).Lasting(0.5f).Attached(),
                               Drops(kFoam, 0.07f).Trail(2.f).Thrown(kEveryWay, {0.f, 1.f})});
}

Ref<ParticleEmitter> OnDemand(Object& effect) {
    // Each emitter has to be switched, not just the one returned below, or the other layers would
    // still start when the object is activated.
    effect.ForEach<ParticleEmitter>([](ParticleEmitter& layer) { layer.playsOnEnable = false; });
    return effect.Get<ParticleEmitter>();
}

}  // namespace content::effects
