/*
 * Builds the clips of people who walk, strike, shoot and wave. The two walks hand a posture
 * function to a gait, which supplies the legs and the phase. The blows share one timetable that
 * leaves a rest pose and comes back to it, and a left blow is the mirror image of the right one.
 * Blows and pistol shot alike have their decisive moment at kStrikePhase, so that one constant
 * tells when any of them strikes.
 */
#include "content/art/people/motion/walkers.h"

#include "content/art/people/motion/ground.h"
#include "content/art/people/motion/guns.h"
#include "content/art/people/motion/melee.h"

namespace content::people {

using namespace engine;

namespace {

// With kStrikePhase at 0.42, a blow lands and the pistol fires at 0.42 * 1.2 = 0.504 s.
constexpr float kAttackSeconds = 1.2f;
constexpr Vec3 kElbowOut{1.f, 0.1f, -0.3f};

/// Bent over, with the head lolling and one arm held higher than the other.
Stance Hunched(const Stance& legs, float phase) {
    // The phase is multiplied by whole numbers alone, so that the pose at phase 1 meets the one at
    // 0 and the loop closes. The small amounts taken off the phase let head and arms trail behind
    // the trunk.
    return legs.Pelvis(8.f, 6.f * Wave(phase), 3.f * Crest(phase))
        .Torso(18.f + 2.f * Wave(2.f * phase), -7.f * Wave(phase), 7.f - 5.f * Crest(phase))
        .Head(10.f + 4.f * Wave(2.f * phase - 0.2f), 7.f * Wave(phase - 0.15f), -20.f + 5.f * Crest(phase - 0.1f))
        .Left(Swing{78.f + 7.f * Wave(phase - 0.1f), 24.f, 6.f, 10.f})
        .Right(Swing{42.f - 11.f * Wave(phase - 0.15f), 16.f, 9.f});
}

/// Both arms out for the prey.
Stance Grasping(const Stance& legs, float phase) {
    // The arms take the same wave with opposite signs, so one reaches out as the other draws back:
    // 122 against 90 degrees when Wave is 1.
    return legs.Pelvis(14.f, 10.f * Wave(phase), 3.f * Crest(phase))
        .Torso(16.f, -14.f * Wave(phase), -7.f * Crest(phase))
        .Head(-6.f + 4.f * Wave(2.f * phase), 0.f, -12.f + 6.f * Crest(phase))
        .Left(Swing{108.f + 14.f * Wave(phase), 20.f + 10.f * Crest(phase), 10.f, 10.f})
        .Right(Swing{104.f - 14.f * Wave(phase), 20.f - 10.f * Crest(phase), 10.f, 10.f});
}

/// Slow to wind up, so that it can be seen coming and stepped away from.
Clip Attack(Symbol name, const Stance& rest, const Stance& windUp, const Stance& contact, const Stance& through) {
    // The keys must stay in order of time, so kStrikePhase has to lie between the 0.3 of the
    // wind-up and the 0.58 of the follow-through.
    return Animate(name, {{0.f, rest},
                          {0.3f * kAttackSeconds, windUp, Ease::OutQuad},
                          {kStrikePhase * kAttackSeconds, contact, Ease::InQuad},
                          {0.58f * kAttackSeconds, through, Ease::OutCubic},
                          {kAttackSeconds, rest}});
}

/// A wide blow of the right arm, from high behind to low across the body.
Clip Swipe(Symbol name, const Stance& rest) {
    // The poses all start from rest and change just what they name. The right hand goes from x =
    // 0.48 over 0.06 to -0.4 while it drops from 1.72 to 0.9, and the trunk turns along with it.
    return Attack(name, rest,
                  rest.Hips(0.03f, -0.08f, -0.08f)
                      .Pelvis(0.f, 40.f)
                      .Torso(-6.f, 24.f, 8.f)
                      .Right(Reach{{0.48f, 1.72f, -0.2f}, kElbowOut}),
                  rest.Hips(-0.02f, -0.13f, 0.16f)
                      .Pelvis(14.f, -4.f)
                      .Torso(14.f, -20.f, 6.f)
                      .Left(Swing{10.f, 50.f, 24.f})
                      .Right(Reach{{0.06f, 1.36f, 0.95f}, kElbowOut}),
                  rest.Hips(-0.04f, -0.19f, 0.18f)
                      .Pelvis(18.f, -16.f)
                      .Torso(26.f, -38.f, 10.f)
                      .Left(Swing{-10.f, 40.f, 30.f})
                      .Right(Reach{{-0.4f, 0.9f, 0.66f}, {0.5f, 0.3f, 1.f}}));
}

/// Rears up, and comes down with both arms.
Clip Lunge(Symbol name, const Stance& rest) {
    // The hips sink from -0.05 to -0.21 and move from behind the feet to ahead of them, which puts
    // the weight of the body behind the falling arms.
    return Attack(
        name, rest,
        rest.Hips(0.f, -0.05f, -0.09f).Pelvis(-4.f, 14.f).Torso(-14.f).Head(-20.f).Both(Swing{150.f, 50.f, 30.f}),
        rest.Hips(0.f, -0.14f, 0.18f).Pelvis(16.f, 10.f).Torso(16.f, -10.f).Both(Swing{112.f, 10.f, 4.f}),
        rest.Hips(0.f, -0.21f, 0.2f).Pelvis(24.f, 10.f).Torso(26.f, -10.f).Head(22.f).Both(Swing{70.f, 34.f}));
}

// Recoil runs from 0, steady on the target, to 1, the full kick: the grip then rises by 0.06 and
// goes back by 1.5 times the gun's own kick, while trunk and head give way by 5 and 4 degrees.
Stance Aiming(float recoil) {
    const GunHold& pistol = kGunHolds[0];
    const Vec3 grip = pistol.grip + Vec3{0.f, -0.07f + 0.06f * recoil, -0.06f - 1.5f * pistol.kick * recoil};
    return Ready()
        .Torso(6.f - 5.f * recoil, -18.f)
        .Head(5.f - 4.f * recoil)
        .Right(Hold(grip, {-1.5f * pistol.climb * recoil, 0.f, 0.f}))
        .Supporting(pistol.support);
}

}  // namespace

// Borrows the trunk and head of the shamble, then sets both arms anew, so that they hang at about
// 30 and 22 degrees instead of 78 and 42.
Clip ZombieIdle() {
    return Cycle("ZombieIdle", 4.f, [](float phase) {
        return Hunched(Standing().Shifted({0.04f * Crest(phase), -0.05f, -0.03f}), phase)
            .Left(Swing{30.f + 5.f * Wave(phase), 20.f, 7.f})
            .Right(Swing{22.f - 6.f * Wave(phase - 0.15f), 8.f, 5.f});
    });
}

Clip Shamble() {
    return kShamble.Animated("Shamble", Hunched);
}

Clip Lurch() {
    return kLurch.Animated("Lurch", Grasping);
}

std::vector<Clip> ZombieAttacks() {
    // One rest pose for the three attacks, taken from the posture of Lurch, so that they begin and
    // end alike and can follow one another.
    const Stance rest = Grasping(Ready(), 0.f).Pelvis(10.f, 14.f).Torso(14.f, -12.f);
    const Clip right = Swipe("SwipeRight", rest);
    return {right, Mirrored("SwipeLeft", right), Lunge("Lunge", rest)};
}

std::vector<Clip> BrawlerAttacks() {
    const Clip right = Swipe("HaymakerRight", Guard());
    return {right, Mirrored("HaymakerLeft", right), Lunge("Shove", Guard())};
}

Clip PistolShot() {
    constexpr float kShot = kStrikePhase * kAttackSeconds;
    const Stance lowered = Aiming(0.f).Right(Hold({0.08f, 1.27f, 0.46f}, {22.f, 0.f, 0.f}));
    // Two equal keys at 0.3 s and kShot hold the aim still before the shot. The kick takes 0.05 s
    // and the recovery another 0.3 s, which leaves 0.346 s to lower the gun.
    return Animate("PistolShot", {{0.f, lowered},
                                  {0.3f, Aiming(0.f), Ease::OutQuad},
                                  {kShot, Aiming(0.f)},
                                  {kShot + 0.05f, Aiming(1.f), Ease::OutQuad},
                                  {kShot + 0.35f, Aiming(0.f), Ease::OutQuad},
                                  {kAttackSeconds, lowered}});
}

Clip Waving() {
    return Cycle("Waving", 0.8f, [](float phase) {
        // The hand sweeps between x = 0.14 and 0.54 as Wave goes from 1 to -1, and the body bobs
        // twice in that time.
        return Standing()
            .Shifted({0.015f * Wave(phase), -0.02f + 0.012f * Crest(2.f * phase), 0.f})
            .Torso(-3.f, 0.f, 6.f + 3.f * Wave(phase))
            .Head(-12.f, 0.f, 4.f * Wave(phase - 0.1f))
            .Right(Reach{{0.34f - 0.2f * Wave(phase), 1.9f, 0.12f}, kElbowOut});
    });
}

}  // namespace content::people
