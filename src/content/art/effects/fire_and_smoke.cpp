/*
 * Builds the lasting effects, which keep emitting by time, by distance moved or by both. Plume is
 * the shared column of smoke and Burning the shared fire; the public functions mostly choose sizes
 * and rates for them or chain layers directly. Later calls in a chain win, which is how Burning
 * and FireZone widen a Plume that has already set its own radius.
 */
#include "content/art/effects/effects.h"
#include "content/art/effects/layers.h"
#include "content/art/kit/palette.h"

// What burns, smokes or churns for as long as it is switched on.
namespace content::effects {
namespace {

// Lifted replaces only the vertical part of the acceleration, so the sideways breeze of Billows
// still leans the column. With 6 puffs a second and lives of 1.4 to 2 s, about 10 are alive at
// once.
Layer Plume(Color color, float size, float perSecond) {
    return Billows(color, size)
        .Stream(perSecond)
        .Within(size * 0.1f)
        .Thrown({0.f, 15.f}, {1.2f, 2.f})
        .Slowed(0.6f)
        .Lifted(1.f)
        .Lasting({1.4f, 2.f});
}

/// Flames of `size` on a patch of `radius`, with their smoke and embers.
Template Burning(std::string name, float radius, float size, float flamesPerSecond) {
    // Smoke and embers follow the rate of the flames, so one number sets the density of the whole
    // fire. Fire asks for 30 flames a second and gets 6 puffs and 7.5 embers, with smoke of size
    // 2.8, twice that of its flames.
    return Upright(std::move(name),
                   {Plume(kSoot, size * 2.f, flamesPerSecond / 5.f).Within(radius).Thrown({0.f, 12.f}, {2.f, 2.8f}),
                    Flames(size).Stream(flamesPerSecond).Within(radius),
                    Embers(kFlameOrange, 0.05f)
                        .Stream(flamesPerSecond / 4.f)
                        .Within(radius)
                        .Thrown({0.f, 35.f}, {2.f, 4.f})
                        .Lifted(2.f)
                        .Lasting({0.7f, 1.3f})});
}

}  // namespace

Template LightSmoke() {
    return Upright("LightSmoke", {Plume(kSteam, 1.2f, 6.f)});
}

Template Smoke() {
    return Upright("Smoke", {Plume(kSoot.Shaded(1.5f).WithAlpha(0.7f), 1.8f, 8.f)});
}

Template BurningEngine() {
    return Burning("BurningEngine", 0.35f, 0.9f, 28.f);
}

Template Fire() {
    return Burning("Fire", 0.55f, 1.4f, 30.f);
}

Template BurningPerson() {
    return Burning("BurningPerson", 0.3f, 0.8f, 26.f);
}

Template FireZone() {
    // This does not go through Burning, because the flames and embers start on a disc of radius
    // 2.3 while the smoke stays within 1.2 of the middle. Its smoke is also thinner, at 5 puffs
    // for 60 flames instead of one for five.
    return Upright("FireZone",
                   {Plume(kSoot.WithAlpha(0.6f), 3.f, 5.f).Within(1.2f), Flames(1.7f).Stream(60.f).Across(2.3f),
                    Embers(kFlameOrange, 0.06f)
                        .Stream(14.f)
                        .Across(2.3f)
                        .Thrown({0.f, 25.f}, {2.f, 5.f})
                        .Lifted(2.f)
                        .Lasting({0.7f, 1.3f})});
}

Template FireTrail() {
    // Flames are counted per metre and not per second, so the trail is equally dense at any speed.
    // They are thrown slowly and are not attached.
    return Upright(
        "FireTrail",
        {Flames(0.65f).Trail(7.f).Across(0.2f).Thrown({0.f, 14.f}, {0.3f, 0.7f}).Lifted(1.f).Lasting({0.5f, 0.9f})});
}

Template Fireball() {
    // The stream keeps the ball burning while it stands still and the trail fills the gaps in
    // flight: at 20 m/s that is 25 + 60 = 85 flames a second. The halo makes 14 glows a second of
    // 0.3 s each, so about four overlap and the light stays steady.
    return Aimed(
        "Fireball",
        {Blaze(1.f).Stream(25.f).Trail(3.f).Within(0.15f).Thrown(kEveryWay, {0.f, 1.5f}).Lasting({0.25f, 0.45f}),
         Embers(kFlameYellow, 0.06f).Trail(1.f).Thrown(kEveryWay, {1.f, 4.f}),
         Halo(kFlameYellow, 1.5f).Stream(14.f).Attached()});
}

Template RocketTrail() {
    return Aimed("RocketTrail", {Billows(kSteam, 1.1f).Trail(2.5f).Thrown(kEveryWay, {0.f, 0.8f}),
                                 Blaze(0.45f).Stream(30.f).Trail(3.f).Lasting({0.08f, 0.14f}),
                                 Halo(kFlameYellow, 0.8f).Stream(14.f).Attached()});
}

Template NitroFlame() {
    // Burst(0) removes the single particle that Flash brings, so nothing shows while the rate is
    // 0. At a rate of 50 and a mean life of 0.15 s, seven or eight flames are alive.
    return Aimed("NitroFlame", {Flash(palette::kEnergy, 0.34f)
                                    .Showing(Shape::Flame)
                                    .Burst(0)
                                    .Stream(0.f)
                                    .Thrown({0.f, 3.f}, {6.f, 9.f})
                                    .Stretched(0.07f)
                                    .Lasting({0.12f, 0.18f})
                                    .Attached()});
}

Template TyreSmoke() {
    // Time and distance add up: at 20 m/s this makes 10 + 16 = 26 puffs a second.
    return Upright("TyreSmoke", {Billows(kSteam, 1.4f)
                                     .Stream(10.f)
                                     .Trail(0.8f)
                                     .Within(0.15f)
                                     .Thrown({0.f, 70.f}, {0.5f, 1.5f})
                                     .Lasting({0.6f, 1.f})});
}

Template Exhaust() {
    return Aimed("Exhaust", {Billows(kGreySmoke.WithAlpha(0.5f), 0.8f).Stream(8.f).Thrown({0.f, 15.f}, {1.5f, 2.5f})});
}

Template Wake() {
    // Wave normally makes one ring at once, and Burst(0) leaves the rings to the stream and the
    // trail. Rings still form at rest, but the drops come only with movement.
    return Upright("Wake", {Wave(kFoam.WithAlpha(0.5f), 2.6f).Burst(0).Stream(1.5f).Trail(1.f).Lasting(1.2f),
                            Drops(kFoam, 0.1f).Trail(6.f).Across(0.3f).Thrown({10.f, 45.f}, {1.5f, 3.f})});
}

}  // namespace content::effects
