// The hero's forms, weapons and skills.

#include "content/sound/recipe.h"
#include "content/sound/synth/foley.h"
#include "content/sound/synth/sources.h"

namespace content {
namespace {

using namespace synth;

/// Plates unlock, motors run along `tune`, and everything slams into its new place after `kChangeSeconds`.
constexpr double kChangeSeconds = 0.75;

// `tune` is a multiplier of pitch, spread over the whole change: the energy follows it at 110 Hz
// and the servo at 380 Hz, so both trace one contour. A tune from 0.7 to 1.6 takes the energy from
// 77 to 176 Hz and the servo from 266 to 608 Hz. The result rings on past `kChangeSeconds`, and
// callers start the new form's own sound at that same moment.
Signal Transformation(const Curve& tune, int seed) {
    const auto plate = [](engine::RandomStream& random) { return Clack(random.Range(500.f, 1700.f)); };
    const Signal energy =
        Bent(kChangeSeconds, tune * 110, 1.5, {5, 2, 4}).Gain(Curve(1).Wobble(0.8, 21)).Held(0.04, 0.1);
    const Signal lock = (Thump(0.35, 55) + Clang(0.4, 240).Peak(0.5) + Clack(650)).Drive(2);
    // The plates get 0.05 s less than the change, which leaves a short gap before the lock lands.
    return Snap(0.25, 4200).Peak(0.35) + energy.Peak(0.35) + Servo(kChangeSeconds, tune * 380).Peak(0.35) +
           Scatter(kChangeSeconds - 0.05, 9, seed, plate).Peak(0.75) + lock.After(kChangeSeconds);
}

// One pitch curve drives both the tone and the band of the noise. Its wander depends on time and
// seed alone, and both parts last 0.9 s, so the breath follows every tremor of the voice.
Signal EagleCry() {
    const Curve pitch = Curve{1900, 2900, 2800, 2600, 2350, 2000, 1600}.Wander(0.03, 160);
    const Signal cry =
        Bent(0.9, pitch, 1, 0.9).Gain(Curve(1).Wobble(0.45, 62)) + Noise(0.9).BandPass(pitch, 6).Peak(0.7);
    return cry.Swell(0.15).Peak(1).Echo(0.17, 0.25);
}

Signal WingFlap() {
    const Signal feathers = Noise(0.28).BandPass(2400).Gain(Curve(1).Wobble(0.6, 55)).Swell(0.35).Peak(0.15);
    return Whoosh(0.42, {160, 480, 200, 130}, 0.3) + feathers + Sine(0.25, {85, 50}).Swell(0.4).Peak(0.4).After(0.04);
}

Signal TransformToRobot() {
    // The two saws stay a fifth apart while they rise: 105 / 70 and 165 / 110 are both 1.5, and
    // they share one settling time. Changing one of them alone would let the interval drift.
    const Signal powerUp =
        (Saw(0.7, Settle(70, 110, 0.1)) + Saw(0.7, Settle(105, 165, 0.1))).LowPass({2200, 300}, 2).Swell(0.15);
    return (Transformation({0.7, 1.1, 0.9, 1.6}, 1) + powerUp.Peak(0.5).After(kChangeSeconds)).Reverb(0.7, 0.15);
}

Signal TransformToCar() {
    const Signal rev = Pulse(0.75, Curve{60, 150, 120, 75}.Wander(0.06, 90), 0.2).LowPass(1100).Drive(3).Swell(0.3);
    return (Transformation({1.6, 1.1, 1.25, 0.6}, 2) + rev.Peak(0.6).After(kChangeSeconds)).Reverb(0.7, 0.15);
}

// Builds on the standalone flap and cry, so a change to either of them is heard here too.
Signal TransformToEagle() {
    return Transformation({0.9, 1.3, 1.8, 2.4}, 3) + WingFlap().Peak(0.7).After(kChangeSeconds) +
           EagleCry().Peak(0.25).After(kChangeSeconds);
}

// Ten rounds at 0.1 s make a loop of exactly one second. The blasts last 0.15 s and overlap, and
// the reverb adds a tail, so the length is set by `Wrapped` at the end, a whole number of
// intervals, to keep the rhythm across the seam.
Signal RobotGun() {
    constexpr int kRounds = 10;
    constexpr double kInterval = 0.1;
    Signal burst;
    for (int round = 0; round < kRounds; ++round) {
        const Signal blast = Noise(0.15, round).LowPass(Settle(6000, 700, 0.025)).Struck().Peak(1);
        // The factor `round * 7 % 5` runs 0, 2, 4, 1, 3 and starts again, so the zap begins at
        // 1500, 1640, 1780, 1570 and 1710 Hz. Neighbouring rounds differ, also over the seam,
        // where 1710 meets 1500.
        const Signal zap = Bent(0.1, Settle(1500 + 70 * (round * 7 % 5), 220, 0.02), 0.5, 2).Struck().Peak(0.4);
        burst.Add((blast + zap + Thump(0.13, 82).Peak(0.8)).Drive(3), round * kInterval);
    }
    return burst.Reverb(0.5, 0.2).Wrapped(kRounds * kInterval);
}

Signal LaserBeam() {
    // Each rate here fits the 2 s loop: 110, 111.5 and 55 Hz give 220, 223 and 110 cycles, and the
    // 6 Hz wobble gives 12. The first two saws beat at 1.5 Hz, three times a loop. A new rate must
    // be a multiple of 0.5 Hz.
    const Signal hum = (Saw(2.4, 110) + Saw(2.4, 111.5) + Saw(2.4, 55)).LowPass(Curve(1500).Wobble(0.4, 6), 3).Peak(1);
    const Signal whine = Bent(2.4, Curve(1320).Wobble(0.015, 13), 1.5, 1).Peak(0.13);
    return (hum + whine + Crackle(2.4, 700).BandPass(4200).Peak(0.45)).Drive(1.5).Looped(2);
}

Signal SlamStart() {
    const Signal charge = Bent(0.8, {70, 130, 420}, 2, {1, 4}).Gain(Curve(1).Wobble(0.4, 24)).Swell(0.85).Peak(0.6);
    return Thump(0.25, 60).Peak(0.7) + Whoosh(0.8, {250, 800, 3000}, 0.8) + charge;
}

Signal Slam() {
    // The pitch drops fast: from 500 Hz it is at about 212 Hz after 0.1 s and then nears 45 Hz.
    const Signal shockWave = Bent(0.8, Settle(500, 45, 0.1), 1.41, 3).Struck().Peak(0.5);
    return Blast(1.4, 38) + Dent(0.5, 130).Peak(0.6) + shockWave +
           Crackle(1.1, {300, 20}).BandPass(1100, 3).Swell(0.2).Peak(0.3);
}

Signal FlightWind() {
    // Noise and wander have no period that could meet at a seam, so 4.6 s are made for a loop of
    // 4.
    const Signal rush = Noise(4.6).BandPass(Curve(650).Wander(0.35, 1.3), 1.2).LowPass(3000).Peak(1);
    return (rush + Noise(4.6, 1).LowPass(150).Gain(Curve(1).Wander(0.6, 12)).Peak(0.8)).Looped(4);
}

}  // namespace

// The recipes listed with `Loop` are those whose functions finish with `Looped` or `Wrapped`; the
// two must be kept in agreement. The number is the loudness in the mix, from -9 for the slam to
// -24 for the wind.
std::vector<Recipe> PowerSounds() {
    return {
        Effect(Sound::TransformToRobot, "TransformToRobot", -12, TransformToRobot),
        Effect(Sound::TransformToCar, "TransformToCar", -12, TransformToCar),
        Effect(Sound::TransformToEagle, "TransformToEagle", -12, TransformToEagle),
        Loop(Sound::RobotGun, "RobotGun", -14, RobotGun),
        Loop(Sound::LaserBeam, "LaserBeam", -16, LaserBeam),
        Effect(Sound::SlamStart, "SlamStart", -15, SlamStart),
        Effect(Sound::Slam, "Slam", -9, Slam),
        Effect(Sound::Dash, "Dash", -15,
               [] {
                   return Whoosh(0.6, {500, 2600, 900, 400}, 0.2) + Jet(0.5, 900).Struck(0.03).Peak(0.6);
               }),
        Effect(Sound::WingFlap, "WingFlap", -21, WingFlap),
        Effect(Sound::EagleCry, "EagleCry", -17, EagleCry),
        Loop(Sound::FlightWind, "FlightWind", -24, FlightWind),
    };
}

}  // namespace content
