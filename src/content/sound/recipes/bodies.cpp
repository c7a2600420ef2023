// Getting about: on foot, in water and on a rope.

#include "content/sound/recipe.h"
#include "content/sound/synth/foley.h"
#include "content/sound/synth/sources.h"
#include "content/sound/synth/speech.h"

namespace content {
namespace {

using namespace synth;

/// A heel, then the sole, with grit under both.
Signal Footstep(int take) {
    // Spreads the four takes over four shoes out of order: takes 0 to 3 give 1, 1.21, 1.14 and
    // 1.07. A fifth take would repeat the first shoe.
    const double shoe = 1 + 0.07 * (take * 3 % 4);
    const Signal heel =
        Thump(0.09, 85 * shoe).Peak(0.7) + Snap(0.06, 620 * shoe, 1.4) + Snap(0.025, 2600 * shoe).Peak(0.3);
    const Signal grit = Crackle(0.16, 1500, take).BandPass(3400).Struck(0.01).Peak(0.2);
    // The sole follows the heel by 45 ms in take 0 and by 60 ms in take 3, so the takes differ in
    // rhythm as well as in pitch.
    return heel + grit + Snap(0.09, 1100 * shoe).Peak(0.4).After(0.045 + 0.005 * take);
}

Signal RobotFootstep(int take) {
    const double foot = 1 + 0.06 * (take * 3 % 4);
    // The servo is added outside the brackets, so Drive does not distort it with the impact.
    return (Thump(0.22, 58 * foot) + Clang(0.2, 290 * foot).Peak(0.4) + Snap(0.06, 1300 * foot).Peak(0.5)).Drive(1.5) +
           Servo(0.16, Curve{300, 420} * foot).Peak(0.08).After(0.06);
}

/// A bubble rings, and rises in pitch as it nears the surface.
Signal Bubbles(double seconds, int count, int seed) {
    const auto bubble = [](engine::RandomStream& random) {
        const double hertz = random.Range(350.f, 1500.f);
        // A low bubble rings longer: 35 / hertz adds 0.1 s at 350 Hz but only 0.023 s at 1500 Hz,
        // to a base of 0.03 s.
        return Sine(0.03 + 35 / hertz, {hertz, 1.8 * hertz}).Struck(0.003).Gain(random.Range(0.3f, 1.f));
    };
    // The gain falls over the whole cluster, so late bubbles are fainter. Peak comes last, to give
    // callers a known level to scale from.
    return Scatter(seconds, count, seed, bubble).Gain({1, 0.2}).Peak(1);
}

Signal Spray(double seconds, int seed) {
    // The seed drives both the noise and its flutter, so another seed gives spray that differs in
    // both.
    return Noise(seconds, seed)
        .BandPass({1200, 3200, 2400}, 0.8)
        .Gain(Curve(1).Wander(0.7, 55, seed))
        .Struck(0.05)
        .Peak(1);
}

Signal SwimStroke(int take) {
    // The take seeds the spray and the bubbles and lengthens the whoosh, from 0.4 s to 0.46 s in
    // take 2.
    return Spray(0.7, take) + Whoosh(0.4 + 0.03 * take, {250, 600, 300}, 0.3).Peak(0.7) +
           Bubbles(0.45, 12, take).Peak(0.45).After(0.08);
}

Signal Splash() {
    return Thump(0.3, 70).Peak(0.7) + Snap(0.2, 900, 0.6) + Spray(1.4, 0).After(0.03) +
           Bubbles(0.9, 35, 0).Peak(0.4).After(0.15);
}

/// A slap on the surface, and the spray falling back.
Signal WaterHit(int take) {
    // Spray seeds start at 7 here, clear of the 0 to 2 that SwimStroke and Splash use, so a hit
    // does not reuse their noise.
    return Snap(0.05, 1500 + 300 * take, 0.8).Peak(0.8) + Thump(0.08, 120).Peak(0.4) +
           Spray(0.4, 7 + take).Peak(0.7).After(0.02) + Bubbles(0.3, 6, take).Peak(0.3).After(0.04);
}

Signal Jump() {
    return Snap(0.07, 800).Peak(0.7) + Thump(0.1, 90).Peak(0.6) + Whoosh(0.3, {400, 1300}, 0.3).Peak(0.7);
}

Signal Landing() {
    // Two feet, 35 ms apart, borrowed from the first two takes of Footstep: a change there is
    // heard here too.
    return Thump(0.2, 65) + Footstep(0).Peak(0.8) + Footstep(1).Peak(0.6).After(0.035);
}

Signal HardLanding() {
    const Signal rubble = Crackle(0.7, Settle(900, 20, 0.15)).BandPass(1800, 1.5).Struck(0.02).Peak(0.5);
    // The rubble joins after Drive, which leaves its crackles undistorted, but before Reverb, so
    // that it shares the room with the impact.
    return ((Thump(0.5, 46) + Snap(0.25, 350, 0.7) + Snap(0.05, 1800).Peak(0.5)).Drive(2.5) + rubble).Reverb(0.7, 0.15);
}

Signal BodyFall() {
    const Signal flop = Thump(0.18, 70) + Snap(0.16, 420, 0.8).Peak(0.8) + Snap(0.1, 1700).Peak(0.15);
    // The body hits, bounces at half strength after 0.13 s, and a last light knock follows at 0.27
    // s.
    return flop + flop.Gain(0.5).After(0.13) + Snap(0.1, 650).Peak(0.25).After(0.27);
}

/// A charge of gas, and line whirring off a reel.
Signal RopeShoot() {
    // Multiplying by the saw chops the noise 150 times a second, slowing to 70 as the line runs
    // out. Both factors last 0.4 s and should be changed together.
    const Signal reel = (Noise(0.4).BandPass({3800, 1700}, 3) * Saw(0.4, {150, 70})).Swell(0.15).Peak(0.7);
    return Clack(700).Peak(0.7) + Snap(0.14, 2200, 0.7) + reel.After(0.02);
}

Signal WebShot() {
    return Noise(0.3).BandPass(Settle(900, 4200, 0.05), 4).Struck(0.01).Peak(1) + Thump(0.09, 170).Peak(0.5);
}

}  // namespace

std::vector<Recipe> BodySounds() {
    return {
        Varied(Sound::Footstep, "Footstep", -29, 4, Footstep),
        Varied(Sound::RobotFootstep, "RobotFootstep", -23, 4, RobotFootstep),
        Varied(Sound::SwimStroke, "SwimStroke", -24, 3, SwimStroke),
        Effect(Sound::Splash, "Splash", -16, Splash),
        Varied(Sound::WaterHit, "WaterHit", -21, 2, WaterHit),
        Effect(Sound::Jump, "Jump", -24, Jump),
        Effect(Sound::Landing, "Landing", -21, Landing),
        Effect(Sound::HardLanding, "HardLanding", -13, HardLanding),
        Effect(Sound::BodyFall, "BodyFall", -20, BodyFall),
        Effect(Sound::RopeShoot, "RopeShoot", -18, RopeShoot),
        Effect(Sound::WebShot, "WebShot", -17, WebShot),
    };
}

}  // namespace content
