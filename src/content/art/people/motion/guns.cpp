/*
 * Turns a GunHold into clips, all by way of Aiming, so one row of numbers decides how a weapon is
 * held, fired and loaded. Aim varies the breath, Shoot the recoil, and Reload lowers the aim and
 * leads the left hand about.
 */
#include "content/art/people/motion/guns.h"

#include "content/art/people/motion/posing.h"

namespace content::people {

using namespace engine;

namespace {

/// `recoil` is 1 at the height of a shot's kick.
Stance Aiming(const GunHold& hold, float recoil = 0.f, float breath = 0.f) {
    constexpr float kRockBack = 55.f;  // degrees for each metre of kick
    // For the pistol a full recoil moves the grip 0.06 back and 0.003 * 16 = 0.048 up, while the
    // chest rocks back by 0.06 * 55 = 3.3 degrees.
    const Vec3 grip = hold.grip + Vec3{0.f, 0.003f * (hold.climb * recoil + breath), -hold.kick * recoil};
    // Pelvis and chest share the blading, 16 and 24 degrees of the shotgun's 40. The support is a
    // point on the gun, so the left hand comes after the right has placed the grip.
    return Stance{}
        .Pelvis(0.f, hold.blading * 0.4f)
        .Torso(7.f - hold.kick * kRockBack * recoil - 0.8f * breath, hold.blading * 0.6f)
        .Head(5.f - 0.2f * hold.climb * recoil, 0.f, -0.18f * hold.blading)
        .Right(Hold(grip, {-hold.climb * recoil, 0.f, 0.f}, {0.7f, -1.f, -0.5f}))
        .Supporting(hold.support);
}

}  // namespace

Clip Aim(const GunHold& hold) {
    return Cycle("Aim", 2.f, [&](float phase) { return Aiming(hold, 0.f, Wave(phase)); });
}

Clip Raise(const GunHold& hold, float seconds) {
    return Animate("Raise", {{0.f, Aiming(hold)}, {seconds, Aiming(hold)}});
}

Clip Shoot(const GunHold& hold) {
    // Starts with the kick already at 0.6, so a shot shows at once. At five shots a second the
    // clip plays five times faster, and the peak comes after 0.02 seconds.
    return Animate("Shoot", {{0.f, Aiming(hold, 0.6f)},
                             {0.1f, Aiming(hold, 1.f), Ease::OutQuad},
                             {0.7f, Aiming(hold), Ease::OutQuad},
                             {1.f, Aiming(hold)}});
}

Clip Reload(const GunHold& hold) {
    constexpr Vec3 kBelt{-0.17f, 1.f, 0.12f};
    // Brings high guns down to load: the pistol's grip drops from 1.49 to 1.24, while the
    // minigun's stays at 1.04.
    const Vec3 grip{0.14f, std::min(hold.grip.y, 1.24f), 0.33f};
    const Stance lowered = Aiming(hold).Torso(10.f, hold.blading * 0.2f).Head(26.f, 4.f);
    const Stance tilted = lowered.Right(Hold(grip, {-24.f, -26.f, -22.f}));
    const Stance jolted = lowered.Right(Hold(grip + kUp * 0.035f, {-31.f, -26.f, -22.f}));
    // The left hand fetches from the belt, comes up from below the breech and hits it at 0.94,
    // where the gun jolts. It is placed anew in each key because the gun has moved since Aiming.
    // The first and last keys are alike, so the loop closes.
    return Animate("Reload", {{0.f, tilted.Supporting(hold.support)},
                              {0.18f, tilted.Supporting(hold.breech)},
                              {0.45f, tilted.Head(32.f, -14.f).Left(Reach{kBelt, {1.f, 0.f, -0.7f}})},
                              {0.56f, tilted.Head(30.f, -10.f).Left(Reach{kBelt, {1.f, 0.f, -0.7f}})},
                              {0.84f, tilted.Supporting(hold.breech + kDown * 0.08f)},
                              {0.94f, jolted.Supporting(hold.breech), Ease::InQuad},
                              {1.3f, tilted.Supporting(hold.support)}})
        .Looping();
}

}  // namespace content::people
