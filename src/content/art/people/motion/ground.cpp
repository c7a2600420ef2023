/*
 * Holds the basic stances and the clips for standing, walking, running, crouching and dying.
 * Moving clips come from a Gait, whose Animated samples the steps and adds the root motion;
 * standing ones are cycles over a phase, and Death is a row of keys. Strafing builds one gait for
 * each of eight directions and blends them around a standing cycle. Standing and Ready are the
 * bases of many other poses, here and in the fighters' and getting-up clips, so a change to either
 * shows in all of those.
 */
#include "content/art/people/motion/ground.h"

namespace content::people {

using namespace engine;

namespace {

constexpr float kStrafeSpeed = 2.5f;
// Shared by the standing cycle and all the strafing gaits, so the clips that Strafing blends are
// equally long and their phases agree.
constexpr float kStrafeSeconds = 0.62f;

// A foot is down for 0.62 of the cycle, so both are down together for 2 * 0.62 - 1 = 0.24 of it.
// kJog, at 0.37, has both in the air for 1 - 2 * 0.37 = 0.26 instead.
constexpr Gait kStroll{
    .velocity{0.f, 0.f, 0.48f},
    .seconds = 1.15f,
    .bearing = 0.62f,
    .track = 0.1f,
    .trail = 0.02f,
    .lift = 0.035f,
    .strikeRoll = -8.f,
    .pushRoll = 18.f,
    .sink = 0.018f,
    .bob = 0.006f,
    .sway = 0.025f,
    .lean = 1.f,
    .arms{0.f, 16.f, 7.f, 8.f},
    .armSwing = 8.f,
    .elbowSwing = 4.f,
};
constexpr Gait kJog{
    .velocity{0.f, 0.f, 2.76f},
    .seconds = 0.74f,
    .bearing = 0.37f,
    .track = 0.075f,
    .trail = 0.1f,
    .lift = 0.17f,
    .liftPeak = 0.32f,
    .strikeRoll = -10.f,
    .pushRoll = 46.f,
    .sink = 0.056f,
    .bob = -0.026f,
    .lean = 8.f,
    .twist = 8.f,
    .arms{-12.f, 80.f, 10.f, 16.f},
    .armSwing = 28.f,
    .elbowSwing = 12.f,
};
// No velocity is given, so the feet do not travel: they only lift and come down again beside the
// middle.
constexpr Gait kShuffle{.seconds = 0.7f, .track = 0.12f, .lift = 0.05f, .pushRoll = 12.f, .sway = 0.025f};
// The lean is shared out by Gait::At: of 52 degrees the pelvis takes 31.2 and the chest 20.8,
// before the nod. The negative trail puts the feet ahead of the hips at phase 0.
constexpr Gait kCrouchWalk{
    .velocity{0.f, 0.f, 1.2f},
    .seconds = 0.95f,
    .bearing = 0.6f,
    .track = 0.14f,
    .trail = -0.06f,
    .lift = 0.05f,
    .strikeRoll = -14.f,
    .pushRoll = 45.f,
    .sink = 0.37f,
    .bob = 0.012f,
    .sway = 0.025f,
    .lean = 52.f,
    .twist = 6.f,
    .arms{44.f, 88.f, 22.f, 24.f},
    .armSwing = 14.f,
    .elbowSwing = 6.f,
};

/// The legs run along the way as far as the waist allows, and backwards for a way that leads back.
Gait StrafeGait(float degrees) {
    constexpr float kFeetFollow = 0.72f;
    // Exactly sideways still counts as forwards, so a way of 90 degrees turns the feet by 0.72 *
    // 90 = 64.8. Beyond that the angle is measured from straight back: 135 turns them by only 0.72
    // * 45 = 32.4, and 180 not at all. The rolls change places too, so that the foot lands on its
    // toes and leaves by the heel.
    const bool backwards = std::abs(degrees) > 90.f;
    return {
        .velocity = Euler(0.f, degrees, 0.f) * kForward * kStrafeSpeed,
        .seconds = kStrafeSeconds,
        .bearing = 0.42f,
        .heading = kFeetFollow * (backwards ? AngleDifference(180.f, degrees) : degrees),
        .track = 0.115f,
        .trail = 0.07f,
        .lift = 0.12f,
        .strikeRoll = backwards ? 32.f : -8.f,
        .pushRoll = backwards ? -6.f : 36.f,
        .sink = 0.09f,
        .bob = -0.016f,
        .sway = 0.012f,
        .lean = 7.f,
        .twist = 4.f,
        .arms{8.f, 75.f, 12.f, 20.f},
        .armSwing = 16.f,
        .elbowSwing = 6.f,
    };
}

}  // namespace

Stance Standing() {
    return Stance{}
        .Hips(0.f, -0.012f, 0.01f)
        .Left(Plant{{-0.13f, 0.f, 0.03f}, -9.f})
        .Right(Plant{{0.13f, 0.f, -0.03f}, 12.f})
        .Both(Swing{-2.f, 16.f, 8.f, 12.f});
}

Stance Ready() {
    return Stance{}
        .Hips(0.f, -0.075f, 0.f)
        .Pelvis(4.f, 28.f)
        .Torso(6.f, -8.f)
        .Head(4.f)
        .Left(Plant{{-0.14f, 0.f, 0.2f}, 10.f})
        .Right(Plant{{0.17f, 0.f, -0.24f}, 42.f, 10.f})
        .Both(Swing{10.f, 60.f, 14.f, 20.f});
}

Clip Idle() {
    // Two breaths to one shift of weight from foot to foot and back.
    return Cached([] {
        return Cycle("Idle", 6.f, [](float phase) {
            // Each wave runs a whole number of times in a cycle, which is what lets the loop close
            // without a jump; the offsets only delay a part.
            const float breath = Wave(2.f * phase);
            // The tanh flattens the wave: it stays near its limits of about 0.96 and crosses the
            // middle quickly, so the body rests on one foot and then the other instead of swaying
            // evenly.
            const float weight = std::tanh(2.f * Wave(phase));
            // The arms follow the breath late: 0.12 of a three-second breath is 0.36 seconds.
            const float arms = Wave(2.f * phase - 0.12f);
            return Standing()
                .Shifted({0.028f * weight, -0.004f + 0.003f * breath, 0.f})
                .Pelvis(1.f, 3.f + 2.f * weight, 2.6f * weight)
                .Torso(-1.f - 1.6f * breath, -2.f - 3.f * weight, -4.f * weight)
                .Head(1.f - arms, 6.f * Wave(phase + 0.15f), -0.8f * weight)
                .Left(Swing{-3.f + arms, 17.f + 2.5f * arms, 8.f + arms - weight, 12.f})
                .Right(Swing{-2.f + arms, 19.f + 2.5f * arms, 8.f + arms + weight, 12.f});
        });
    });
}

// One loop carries the root 1.6 * 0.95 = 1.52 metres forward.
Clip Walk() {
    return Cached([] { return kWalk.Animated("Walk"); });
}

Clip Run() {
    return Cached([] { return kRun.Animated("Run"); });
}

Clip Sprint() {
    return Cached([] { return kSprint.Animated("Sprint"); });
}

Clip Stroll() {
    return kStroll.Animated("Stroll");
}

Clip Jog() {
    return kJog.Animated("Jog");
}

Clip Shuffle() {
    return kShuffle.Animated("Shuffle");
}

Clip CrouchIdle() {
    return Cycle("CrouchIdle", 2.4f, [](float phase) {
        const float breath = Wave(phase);
        return Stance{}
            .Hips(0.01f, -0.52f + 0.006f * breath, -0.14f)
            .Pelvis(28.f, 14.f)
            .Torso(22.f - 2.f * breath, -10.f)
            .Head(6.f, 4.f * Wave(phase + 0.2f))
            .Left(Plant{{-0.17f, 0.f, 0.14f}, -8.f})
            .Right(Plant{{0.15f, 0.f, -0.24f}, 22.f, 42.f})
            .Left(Swing{42.f + breath, 72.f, 14.f, 35.f})
            .Right(Swing{28.f + breath, 58.f, 16.f, 25.f});
    });
}

// The hips go back 0.1 metres on top of the gait's own trail of -0.06, which keeps the feet well
// forward under the deep lean.
Clip CrouchWalk() {
    return kCrouchWalk.Animated("CrouchWalk", [](const Stance& stance, float) { return stance.Shifted(kBack * 0.1f); });
}

Clip Death() {
    return Cached([] {
        // Each stance is derived from an earlier one and keeps whatever it does not set again. The
        // feet, for example, stay where Standing put them until `seated` plants them anew, so an
        // edit here can reach later keys.
        const Stance struck = Standing()
                                  .Hips(0.f, -0.04f, -0.07f)
                                  .Pelvis(-5.f, 8.f)
                                  .Torso(-20.f, 12.f)
                                  .Head(-32.f, 10.f)
                                  .Left(Swing{38.f, 50.f, 30.f})
                                  .Right(Swing{20.f, 40.f, 42.f});
        const Stance buckling = struck.Hips(0.03f, -0.3f, -0.2f)
                                    .Pelvis(4.f, 14.f)
                                    .Torso(20.f, 6.f, -8.f)
                                    .Head(34.f, 12.f, -10.f)
                                    .Left(Swing{30.f, 28.f, 14.f})
                                    .Right(Swing{16.f, 22.f, 20.f});
        const Stance seated = buckling.Hips(0.04f, -0.84f, -0.48f)
                                  .Pelvis(-48.f, 8.f)
                                  .Torso(24.f)
                                  .Head(8.f, 8.f)
                                  .Left(Swing{55.f, 36.f, 34.f})
                                  .Right(Swing{42.f, 30.f, 44.f})
                                  .Left(Plant{{-0.15f, 0.f, 0.1f}, -12.f, -25.f})
                                  .Right(Plant{{0.15f, 0.f, 0.06f}, 14.f, -15.f});
        const Stance flat = seated.Hips(0.04f, -0.86f, -0.52f)
                                .Pelvis(-88.f, 4.f)
                                .Torso(-2.f)
                                .Head(-84.f, 4.f)
                                .Left(Swing{12.f, 38.f, 56.f, -40.f})
                                .Right(Swing{8.f, 26.f, 48.f, -30.f})
                                .Left(Plant{{-0.19f, 0.07f, 0.3f}, -18.f, -55.f})
                                .Right(Plant{{0.17f, 0.f, 0.14f}, 20.f, -25.f});
        const Stance bounced = flat.Pelvis(-86.f, 4.f).Torso(7.f).Head(-68.f, 4.f);
        // Taken from `flat`, not from `bounced`, so the chest's rebound is gone again once the
        // body has settled.
        const Stance still = flat.Head(-70.f, -80.f, 84.f)
                                 .Left(Swing{-7.f, 48.f, 62.f, -92.f})
                                 .Right(Swing{-8.f, 14.f, 38.f, -80.f})
                                 .Left(Plant{{-0.22f, 0.f, 0.42f}, -24.f, -68.f})
                                 .Right(Plant{{0.2f, 0.f, 0.33f}, 30.f, -55.f});
        // An ease shapes the way into its own key: the fall gathers speed into `seated`, runs on
        // evenly into `flat` at 0.92, and the rebound slows down towards its height at 1.04.
        return Animate("Death", {{0.f, Standing()},
                                 {0.14f, struck, Ease::OutCubic},
                                 {0.5f, buckling},
                                 {0.76f, seated, Ease::InQuad},
                                 {0.92f, flat, Ease::Linear},
                                 {1.04f, bounced, Ease::OutQuad},
                                 {1.4f, still}});
    });
}

Motion Strafing(Symbol sideways, Symbol forward, float bounce,
                const std::function<Stance(const Stance&, float)>& carry) {
    const Clip standing = Cycle("Ready", kStrafeSeconds, [&](float phase) {
        // The hips move to both sides of Ready: lowest by `bounce` at phase 0 and highest by as
        // much at 0.5.
        const Stance stance = Ready().Shifted(kDown * (bounce * Crest(phase)));
        return carry ? carry(stance, phase) : stance;
    });
    std::vector<Motion::Placed<Vec2>> ways{{{0.f, 0.f}, standing}};
    // 180 stands for straight back, and -180 is left out because it would be the same point again.
    for (const float degrees : {-135.f, -90.f, -45.f, 0.f, 45.f, 90.f, 135.f, 180.f}) {
        const Gait gait = StrafeGait(degrees);
        // Dividing by the speed puts each way on the unit circle: 90 degrees lies at (1, 0) and 45
        // at about (0.71, 0.71), with the standing clip in the middle.
        ways.push_back({Vec2{gait.velocity.x, gait.velocity.z} / kStrafeSpeed, gait.Animated("Strafe", carry)});
    }
    return Blended(sideways, forward, std::move(ways));
}

}  // namespace content::people
