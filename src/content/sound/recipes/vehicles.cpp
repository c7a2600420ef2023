// Engines, tyres, horns and crashes.

#include <cmath>

#include "content/sound/recipe.h"
#include "content/sound/synth/foley.h"
#include "content/sound/synth/sources.h"

namespace content {
namespace {

using namespace synth;

// Everything periodic in a loop makes a whole number of cycles in this time, so that the seam is in step.
constexpr double kLoopSeconds = 2;
// Length to render before `Looped(kLoopSeconds)`. Noise and jittered puffs do not repeat after 2
// s, so they need the extra quarter of a second for the seam.
constexpr double kWithSurplus = kLoopSeconds + 0.25;

// Twice `firings` should be a multiple of the number of cylinders, or the pattern of strengths
// breaks at the seam. With 96 firings and 4 cylinders a loop holds 192 puffs, which is 48 full
// rounds. `cylinders` must not be empty, since `Puffs` takes an index modulo its size.
struct Engine {
    double firings;                 ///< a second, at pitch 1
    std::vector<double> cylinders;  ///< how hard each fires; the less even, the more it burbles
    double pipe;                    ///< hertz at which the exhaust rings
    double rasp;                    ///< noise in each firing
    double brightness;              ///< hertz above which the silencer cuts
};

/// A train of puffs, no two quite alike.
Signal Puffs(double perSecond, const std::vector<double>& strengths, double length) {
    // The seed is the number of strengths, so a train comes out the same each time it is made, and
    // two motors with equally many cylinders get the same sequence of random draws.
    engine::RandomStream random{strengths.size()};
    const Signal puff = Signal{std::vector(SampleCount(length), 1.f)}.Struck(length / 25);
    Signal train;
    for (std::size_t i = 0; i < kWithSurplus * perSecond; ++i) {
        // A puff may come late by up to a twentieth of the interval but never early, so no start
        // is negative. At 96 a second that is about half a millisecond.
        const double start = (static_cast<double>(i) + random.Range(0.f, 0.05f)) / perSecond;
        train.Add(puff, start, strengths[i % strengths.size()] * random.Range(0.85f, 1.f));
    }
    // The last puffs ring on past the end. Cutting them gives the train the same length as the
    // `Noise(kWithSurplus)` it gets multiplied by.
    train.samples.resize(SampleCount(kWithSurplus));
    return train;
}

// Gives the motor with its surplus still on, so that a caller can mix in more before it closes the
// loop. Each puff lasts 1.6 intervals and so runs into the next: at 96 firings, 16.7 ms against
// 10.4 ms.
Signal Running(const Engine& motor) {
    const Signal puffs = Puffs(motor.firings, motor.cylinders, 1.6 / motor.firings);
    // The exhaust rings in two places, at the pipe's own frequency and at 2.9 times that: 260 and
    // 754 Hz for a pipe of 260.
    const Signal exhaust =
        puffs.HighPass(70).LowPass(motor.pipe, 2).Peak(0.8) + puffs.BandPass(2.9 * motor.pipe, 4).Peak(0.85);
    // Multiplying by the puffs lets the noise through only while a cylinder fires, so the hiss
    // pulses with the motor. `rasp` sets its peak against the 0.8 and 0.85 of the exhaust.
    const Signal gas = (puffs * Noise(kWithSurplus)).BandPass(motor.brightness / 2, 0.7).Peak(motor.rasp);
    return (exhaust + gas).Drive(2.2).LowPass(motor.brightness).Peak(1);
}

Recipe Motor(Sound sound, std::string name, double loudness, const Engine& motor) {
    // The motor is captured by value because callers pass temporaries, which are gone by the time
    // the recipe is run.
    return Loop(sound, std::move(name), loudness, [motor] { return Running(motor).Looped(kLoopSeconds); });
}

Signal RobotEngine() {
    // The turbine is added before the loop is closed, so it shares the motor's seam. Its 480 Hz
    // and its 8 Hz wobble both make whole cycles in 2 s.
    const Signal turbine = Bent(kWithSurplus, 480, 1.5, Curve(1.2).Wobble(0.3, 8)).Peak(0.1);
    const Engine motor{.firings = 120, .cylinders = {1, 0.6, 0.9, 0.5}, .pipe = 330, .rasp = 0.3, .brightness = 3200};
    return (Running(motor) + turbine).Looped(kLoopSeconds);
}

Signal TankEngine() {
    const auto link = [](engine::RandomStream& random) { return Clack(random.Range(420.f, 760.f)); };
    const Engine motor{
        .firings = 48, .cylinders = {1, 0.6, 0.85, 0.5, 0.95, 0.7}, .pipe = 150, .rasp = 0.7, .brightness = 1700};
    // The links are separate clacks spread over the bare 2 s, so they need no surplus: `Wrapped`
    // deals with those that ring past the end.
    return Running(motor).Looped(kLoopSeconds) + Scatter(kLoopSeconds, 26, 0, link).Wrapped(kLoopSeconds).Peak(0.3);
}

Signal Rotor() {
    // Sixteen blades a second, in pairs of a strong and a weak one, make 16 full pairs a loop. At
    // 0.13 s a puff is longer than two intervals of 0.0625 s, so the beats blur together.
    const Signal blades = Puffs(16, {1, 0.8}, 0.13);
    const Signal chop = (blades * Noise(kWithSurplus)).LowPass(900).Peak(1) + blades.BandPass(85, 2).Peak(0.9);
    const Signal turbine = Noise(kWithSurplus, 1).BandPass(3100, 25).Peak(0.08) +
                           Saw(kWithSurplus, 92).LowPass(700).Peak(0.1) +
                           Noise(kWithSurplus, 2).BandPass(1200, 0.6).Peak(0.12);
    return (chop.Drive(2) + turbine).Looped(kLoopSeconds);
}

// Three squeals share the slow 9 Hz wander, so they slide together, while the fast wander and the
// gain are seeded with each one's own frequency and flutter apart. The gain centres on 900 /
// hertz, which makes the higher ones quieter: about 1.03, 0.8 and 0.51.
Signal Skid() {
    Signal squeal;
    for (const int hertz : {870, 1130, 1760})
        squeal.Add(Bent(kWithSurplus, Curve(hertz).Wander(0.035, 9).Wander(0.025, 170, hertz), 1, 0.7)
                       .Gain(Curve(900.0 / hertz).Wander(0.6, 23, hertz)));
    return (squeal.Peak(1) + Noise(kWithSurplus).BandPass(1000, 0.8).Peak(0.55)).LowPass(4500).Looped(kLoopSeconds);
}

/// Two reeds a third apart: a long blast, a double tap, or a lorry's.
Signal Horn(int take) {
    const auto blast = [](double seconds, double hertz) {
        // The reeds start 7% flat and swing up within a few hundredths of a second: 405 Hz begins
        // at about 377.
        const Curve pitch = Settle(0.93 * hertz, hertz, 0.012);
        const Signal reeds = (Pulse(seconds, pitch, 0.3) + Pulse(seconds, pitch * 1.24, 0.35)).Drive(2);
        return (reeds.LowPass(2600, 2).HighPass(300)).Held(0.01, 0.04);
    };
    // In the double tap the first blast ends at 0.13 s and the second starts at 0.19 s, which
    // leaves 60 ms between them. Any take other than 0 and 1 is the lorry's.
    const Signal horn = take == 0   ? blast(0.55, 405)
                        : take == 1 ? blast(0.13, 470) + blast(0.3, 470).After(0.19)
                                    : blast(0.7, 255);
    return horn.Reverb(0.6, 0.15);
}

Signal Siren() {
    constexpr double kWailSeconds = 4;
    // Written as a function of seconds, not as a path of points, because a path would stretch over
    // the 4.05 s that are rendered and miss its start at the 4 s seam. The pitch goes from 680 Hz
    // up to 1360 at 2 s and back. It averages 1020 Hz, so a wail holds 4080 whole cycles.
    const Curve wail{[](double time, double) {
        const double angle = kTurn * time / kWailSeconds;
        return 1020 - 340 * std::cos(angle) + 70 * std::sin(2 * angle);  // whole cycles in one wail
    }};
    // The reverb comes after the loop is closed and adds a tail, so the result has to be wrapped
    // to 4 s again.
    return Pulse(kWailSeconds + 0.05, wail, 0.42)
        .BandPass(1400, 0.9)
        .LowPass(4000)
        .Looped(kWailSeconds)
        .Reverb(0.9, 0.25)
        .Wrapped(kWailSeconds);
}

// The number of folds grows with the length and is rounded down: 0.35 s gives 7 and 0.2 s gives 4.
// Under a twenty-second of a second there would be none.
Signal Crumple(double seconds, int seed) {
    const auto fold = [](engine::RandomStream& random) { return Dent(0.22, random.Range(170.f, 520.f)); };
    return Scatter(seconds, static_cast<int>(seconds * 22), seed, fold).Gain({1, 0.25}).Peak(1);
}

// The take tunes the dent, 120 or 145 Hz, and also seeds the crumpling, glass and debris. The
// parts come in order: impact at once, glass after 0.04 s, debris after 0.3 s.
Signal CarCrash(int take) {
    const Signal impact =
        (Thump(0.6, 48) + Dent(0.8, 120 + 25 * take) + Snap(0.45, 1100, 0.5) + Crumple(0.35, take)).Drive(2.5);
    return (impact + Shards(0.8, take).Peak(0.4).After(0.04) + Debris(0.9, take).Peak(0.25).After(0.3))
        .Reverb(0.8, 0.15);
}

}  // namespace

// The plain motors differ only in their `Engine` values. Those that need more layers, such as the
// robot, the tank and the rotor, have functions of their own. The count given to `Varied` is the
// number of takes, so `Horn` is called with 0 to 2 and the bumps and crashes with 0 and 1.
std::vector<Recipe> VehicleSounds() {
    return {
        Motor(Sound::CarEngine, "CarEngine", -19,
              {.firings = 96, .cylinders = {1, 0.75, 0.9, 0.7}, .pipe = 260, .rasp = 0.35, .brightness = 2200}),
        Motor(Sound::SportsEngine, "SportsEngine", -17,
              {.firings = 144,
               .cylinders = {1, 0.5, 0.9, 0.95, 0.45, 1, 0.6, 0.55},
               .pipe = 380,
               .rasp = 0.55,
               .brightness = 3600}),
        Motor(
            Sound::TruckEngine, "TruckEngine", -18,
            {.firings = 66, .cylinders = {1, 0.7, 0.9, 0.65, 0.95, 0.8}, .pipe = 180, .rasp = 0.7, .brightness = 2400}),
        Loop(Sound::RobotEngine, "RobotEngine", -18, RobotEngine),
        Motor(Sound::BikeEngine, "BikeEngine", -17,
              {.firings = 84, .cylinders = {1, 0.45}, .pipe = 520, .rasp = 0.8, .brightness = 4400}),
        Loop(Sound::TankEngine, "TankEngine", -17, TankEngine),
        Loop(Sound::Rotor, "Rotor", -15, Rotor),
        Effect(Sound::GearShift, "GearShift", -24,
               [] {
                   return Clack(420).LowPass(1800) + Whoosh(0.25, {3800, 2200}, 0.15).Peak(0.25).After(0.03);
               }),
        Loop(Sound::Nitro, "Nitro", -16,
             [] {
                 return (Jet(kWithSurplus, 1300) + Noise(kWithSurplus).BandPass(4200, 9).Peak(0.25))
                     .Looped(kLoopSeconds);
             }),
        Loop(Sound::Skid, "Skid", -16, Skid),
        Varied(Sound::Horn, "Horn", -15, 3, Horn),
        Loop(Sound::Siren, "Siren", -15, Siren),
        Effect(
            Sound::DoorOpen, "DoorOpen", -22,
            [] {
                return Clack(1100).Peak(0.6) + Clack(560).After(0.07) + Whoosh(0.3, {300, 600}).Peak(0.15).After(0.1);
            }),
        Effect(Sound::DoorClose, "DoorClose", -18,
               [] { return Dent(0.25, 190).LowPass(700) + Thump(0.22, 62) + Clack(900).Peak(0.45).After(0.02); }),
        Varied(Sound::CarBump, "CarBump", -14, 2,
               [](int take) {
                   return Dent(0.45, 140 + 30 * take).LowPass(3000) + Debris(0.3, take).Peak(0.15).After(0.08);
               }),
        Varied(Sound::CarCrash, "CarCrash", -10, 2, CarCrash),
        Effect(Sound::CarHitsCar, "CarHitsCar", -12,
               [] { return Dent(0.6, 155) + Crumple(0.2, 5).Peak(0.7).After(0.03) + Shards(0.35, 2).Peak(0.2); }),
        Effect(Sound::CarHitsBody, "CarHitsBody", -13,
               [] {
                   return (Thump(0.3, 58) + Snap(0.18, 450, 0.8)).Drive(2.5) +
                          Dent(0.3, 210).LowPass(1500).Peak(0.5).After(0.07);
               }),
    };
}

}  // namespace content
