// What a place sounds like. Each bed is something steady, with a few events that fall differently in each ear.

#include "content/sound/recipe.h"
#include "content/sound/synth/foley.h"
#include "content/sound/synth/instruments.h"
#include "content/sound/synth/song.h"
#include "content/sound/synth/sources.h"

namespace content {
namespace {

using namespace synth;

using engine::RandomStream;

// The length of each bed's loop. Every layer of a bed must end at this length, or the layers and
// the two sides would not line up.
constexpr double kSeconds = 11;
// Air and Hum make 12 s for an 11 s loop, so that Looped has a second beyond the seam to work
// with.
constexpr double kWithSurplus = kSeconds + 1;

/// Noise around `hertz` that drifts slowly: wind, leaves, or a city far away.
Signal Air(double hertz, double gusts, int side) {
    // The side seeds the noise, so the ears hear different noise of the same colour. At 170 Hz the
    // low-pass sits at 510 Hz.
    const Signal band = Noise(kWithSurplus, side).BandPass(Curve(hertz).Wander(0.25, 0.4), 0.7).LowPass(3 * hertz);
    // The gusts are seeded by the pitch and not by the side: both ears swell together, while two
    // layers of one bed, such as 170 and 900 Hz, swell at different times.
    return band.Gain(Curve(1).Wander(gusts, 0.5, static_cast<int>(hertz))).Looped(kSeconds).Peak(1);
}

/// The same events in both ears, each from a direction of its own and at some distance.
Signal Around(int count, int side, double reverbSeconds, const std::function<Signal(RandomStream&)>& make) {
    // Both sides run through the same random draws, so nothing drawn here may depend on the side.
    // A share of 0.7 means a gain of 0.7 on side 0 and 0.3 on side 1.
    const auto placed = [&](RandomStream& random) {
        const double share = random.Range(0.15f, 0.85f);
        return make(random).Gain(side == 0 ? share : 1 - share);
    };
    // The count doubles as the seed. Two groups with the same count in one bed would start from
    // the same random numbers, so each bed uses different counts.
    const Signal dry = Scatter(kSeconds, count, count, placed);
    // The side seeds the reverb, so the tails differ between the ears although the events are the
    // same. A tail can outlast the 11 s, hence Wrapped.
    return (dry + dry.ReverbTail(reverbSeconds, side).Gain(0.6)).Wrapped(kSeconds).Peak(1);
}

Signal PassingCar(RandomStream& random) {
    const double hertz = random.Range(70.f, 110.f);
    // The pitch drops as the car goes by: a motor of 100 Hz is heard at 106 Hz at first and at 94
    // Hz in the end.
    const Signal motor = Saw(4.5, Curve{1.06, 1.05, 0.95, 0.94} * hertz).LowPass(320).Swell().Peak(0.35);
    return Whoosh(4.5, {450, 900, 400}) + motor;
}

Signal FarHorn(RandomStream& random) {
    const double hertz = random.Range(330.f, 460.f);
    // Two notes a major third apart, such as 400 and 500 Hz, dulled by the low-pass as if by
    // distance.
    return (Saw(0.3, hertz) + Saw(0.3, 1.25 * hertz)).LowPass(1100).Held(0.02, 0.06);
}

Signal Birdsong(RandomStream& random) {
    const double hertz = random.Range(2500.f, 4200.f);
    const double length = random.Range(0.05f, 0.13f);
    const Curve tune = random.Chance(0.5f) ? Curve{0.8, 1.25, 1.1} : Curve{1.3, 1, 0.75};
    const Signal chirp = Bent(length, (tune * hertz).Wobble(0.03, 60), 1, 0.2).Swell(0.4);
    // Chirps start one and a half lengths apart, which leaves a gap of half a chirp: 0.1 s of
    // sound, then 0.05 s of silence.
    return chirp.Repeated(random.Range(2, 7), length * 1.5).Gain({0.6, 1, 0.5});
}

Signal Wave(RandomStream& random) {
    const double length = random.Range(4.f, 5.5f);
    return Noise(length)
        .LowPass({300, 1700, 2600, 1200, 700})
        .HighPass(120)
        .Gain(Curve(1).Wander(0.25, 14))
        .Swell(0.35);
}

Signal Gull(RandomStream& random) {
    const Curve pitch = Curve{0.8, 1.25, 1.1, 0.95, 0.75} * random.Range(1050.f, 1400.f);
    // A cry lasts 0.3 s and the next starts after 0.36 s. The gain runs over the whole series, so
    // the later cries are fainter.
    return Saw(0.3, pitch.Wander(0.02, 120))
        .BandPass(2400, 2)
        .Swell(0.25)
        .Repeated(random.Range(2, 5), 0.36)
        .Gain({1, 0.4});
}

// Takes no side, so both ears get the same hum. At 60 and 100 Hz the 11 s hold whole cycles, 660
// and 1100, so the wave meets itself at the seam.
Signal Hum(double hertz) {
    return Saw(kWithSurplus, hertz).LowPass(5 * hertz).Looped(kSeconds).Peak(1);
}

// The peaks here and in the other beds only balance the layers against each other; the loudness
// given to Bed is a separate figure.
Signal Streets(int side) {
    return Air(170, 0.25, side).Peak(0.6) + Air(900, 0.3, side).Peak(0.15) + Around(4, side, 1, PassingCar).Peak(0.8) +
           Around(1, side, 1.8, FarHorn).Peak(0.1);
}

Signal Park(int side) {
    return Air(2400, 0.7, side).Peak(0.3) + Air(260, 0.4, side).Peak(0.35) + Around(11, side, 0.8, Birdsong).Peak(0.5);
}

Signal Harbour(int side) {
    return Air(200, 0.4, side).Peak(0.35) + Around(4, side, 0.6, Wave) + Around(2, side, 1.2, Gull).Peak(0.22);
}

Signal Yard(int side) {
    const auto hammer = [](RandomStream& random) { return Dent(0.7, random.Range(180.f, 420.f)).LowPass(1600); };
    const auto crane = [](RandomStream&) { return Servo(3, {150, 230, 230, 170}).LowPass(1200); };
    return Air(420, 0.6, side).Peak(0.6) + Hum(60).Peak(0.12) + Around(5, side, 2, hammer).Peak(0.45) +
           Around(1, side, 1.5, crane).Peak(0.15);
}

Signal MetroStation(int side) {
    const auto step = [](RandomStream& random) { return Snap(0.06, random.Range(600.f, 1100.f), 2); };
    const auto farTrain = [](RandomStream&) { return Whoosh(7, {90, 260, 110}); };
    return Air(140, 0.3, side).Peak(0.5) + Hum(100).Peak(0.07) + Around(19, side, 2.2, step).Peak(0.2) +
           Around(1, side, 2.2, farTrain).Peak(0.9);
}

}  // namespace

// Bed calls each function twice, with 0 and then 1, so these functions must give the same result
// for the same side, whatever was made before.
std::vector<Recipe> AmbientSounds() {
    return {
        Bed(Sound::Streets, "Streets", -25, Streets),
        Bed(Sound::Park, "Park", -24, Park),
        Bed(Sound::Harbour, "Harbour", -23, Harbour),
        Bed(Sound::Yard, "Yard", -25, Yard),
        Bed(Sound::MetroStation, "MetroStation", -25, MetroStation),
    };
}

}  // namespace content
