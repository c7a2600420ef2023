/*
 * Makes raw waves and builds struck, blown and plucked sounds from them. The pitched waves share
 * one oscillator that follows a frequency curve, and differ only in the shape they give to its
 * phase. The events layer these waves and noise, filter them, fade them and end by scaling to a
 * known peak, since filters and sums change the level. Random sources draw from a stream fixed by
 * length and seed, so equal arguments give equal samples.
 */
#include "content/sound/synth/sources.h"

#include <array>
#include <cmath>

namespace content::synth {
namespace {

using engine::RandomStream;

Signal Silence(double seconds) {
    return {std::vector<float>(SampleCount(seconds))};
}

// The seed fills the upper 32 bits and the length the lower ones. Two noises of equal length need
// different seeds, or they are the same wave and merely add up to a louder one.
RandomStream StreamFor(double seconds, int seed) {
    return RandomStream{static_cast<std::uint64_t>(seed) << 32 | SampleCount(seconds)};
}

/// `shape` gets the phase, in 0..1, and how far that moves in one sample.
template <class Shape>
Signal Oscillate(double seconds, const Curve& hertz, Shape shape) {
    Signal out = Silence(seconds);
    double phase = 0;
    Along(out, hertz, [&](float& sample, double frequency) {
        const double step = frequency / kRate;
        sample = static_cast<float>(shape(phase, step));
        // The phase is summed up rather than worked out from the time, so a gliding pitch bends
        // the wave without a jump. Taking off one turn is enough while the frequency stays below
        // `kRate`.
        phase += step;
        if (phase >= 1) phase -= 1;
    });
    return out;
}

/// A ramp whose drop is rounded over two samples; a sharp one would fold back as tones that are out of tune.
double Ramp(double phase, double step) {
    // With a `step` of 0.1, a phase of 0.95 gives 0.9 - 0.25 = 0.65 and one of 0.05 gives -0.9 +
    // 0.25 = -0.65, so the drop passes through 0. It divides by `step`, so the frequency has to be
    // above 0.
    const double after = std::max(1 - phase / step, 0.0);
    const double before = std::max(1 - (1 - phase) / step, 0.0);
    return 2 * phase - 1 + after * after - before * before;
}

}  // namespace

Signal Sine(double seconds, const Curve& hertz) {
    return Oscillate(seconds, hertz, [](double phase, double) { return std::sin(static_cast<float>(kTurn * phase)); });
}

Signal Saw(double seconds, const Curve& hertz) {
    return Oscillate(seconds, hertz, Ramp);
}

Signal Pulse(double seconds, const Curve& hertz, double width) {
    // Two ramps, one shifted by `width`, differ by a constant between their drops. A width of 0.25
    // gives 1.5 for a quarter of the cycle and -0.5 for the rest, which averages to 0.
    return Oscillate(seconds, hertz, [width](double phase, double step) {
        return Ramp(phase, step) - Ramp(phase + width - std::floor(phase + width), step);
    });
}

Signal Bent(double seconds, const Curve& hertz, double ratio, const Curve& depth) {
    const Signal bend = Sine(seconds, hertz * ratio).Gain(depth);
    // Moves on once a sample, so `bend` has to be as long as the output.
    auto next = bend.samples.begin();
    return Oscillate(seconds, hertz, [&](double phase, double) { return std::sin(kTurn * phase + *next++); });
}

Signal Noise(double seconds, int seed) {
    RandomStream random = StreamFor(seconds, seed);
    Signal out = Silence(seconds);
    for (float& sample : out.samples) sample = random.Range(-1.f, 1.f);
    return out;
}

Signal Crackle(double seconds, const Curve& perSecond, int seed) {
    RandomStream random = StreamFor(seconds, seed);
    Signal out = Silence(seconds);
    Along(out, perSecond, [&](float& sample, double rate) {
        // A rate of 100 gives each sample a chance of 1 in 320. The cube keeps the sign and makes
        // most clicks faint: 0.5 becomes 0.125.
        if (random.Value() * kRate < rate) sample = std::pow(random.Range(-1.f, 1.f), 3.f);
    });
    return out;
}

Signal Thump(double seconds, double hertz) {
    return Sine(seconds, Settle(3 * hertz, hertz, std::min(seconds / 12, 0.04))).Struck();
}

Signal Snap(double seconds, double hertz, double resonance) {
    // The pitch, cut to a whole number, is the seed, so layered snaps of different pitch do not
    // share their noise.
    return Noise(seconds, static_cast<int>(hertz)).BandPass(hertz, resonance).Struck().Peak(1);
}

Signal Clang(double seconds, double hertz) {
    constexpr std::array kModes{1.0, 1.47, 2.09, 2.56, 3.21, 4.17, 5.43, 6.79};
    Signal out;
    for (const double mode : kModes) {
        // Modes near half of `kRate` would fold back as false tones. At 3000 Hz the mode 4.17
        // (12510 Hz) stays and 5.43 (16290 Hz) is left out. Higher modes are shorter and quieter.
        if (hertz * mode < 0.45 * kRate)
            out.Add(Sine(seconds / std::sqrt(mode), hertz * mode).Struck(), 0, 1 / std::sqrt(mode));
    }
    return out.Peak(1);
}

Signal Clack(double hertz) {
    return (Snap(0.04, 2 * hertz) + Clang(0.11, hertz).Peak(0.6) + Thump(0.07, hertz / 6).Peak(0.5)).Peak(1);
}

Signal Whoosh(double seconds, const Curve& hertz, double crest) {
    return Noise(seconds).BandPass(hertz, 1.8).LowPass(hertz * 3).Swell(crest).Peak(1);
}

Signal Pluck(double seconds, double hertz, double brightness) {
    // A burst that runs round a delay of one period, and is smoothed on each turn. Smoothing delays by half a sample.
    constexpr double kRingSeconds = 2.5;
    const double delay = kRate / hertz - 0.5;
    const auto whole = static_cast<std::size_t>(delay);
    const double part = delay - static_cast<double>(whole);
    // The loss per turn that leaves a thousandth after `kRingSeconds`: at 440 Hz that is 1100
    // turns, each keeping about 0.994.
    const double kept = std::pow(0.001, 1 / (hertz * kRingSeconds));

    // The silence sets the full length; the burst fills only the first period.
    Signal out = Silence(seconds) + (Saw(1 / hertz, hertz) + Noise(1 / hertz).Gain(0.5)).LowPass(brightness);
    const auto ago = [&](std::size_t i, std::size_t back) { return i >= back ? out.samples[i - back] : 0.f; };
    for (std::size_t i = whole; i < out.samples.size(); ++i) {
        // The three taps delay by `whole` + `part` + 0.5 on average. At 440 Hz that is 72 + 0.227
        // + 0.5 = 72.727 samples, exactly one period, so the string is in tune. Going upwards in
        // place, each turn reads what the turn before has finished.
        const double smoothed = ((1 - part) * ago(i, whole) + ago(i, whole + 1) + part * ago(i, whole + 2)) / 2;
        out.samples[i] += static_cast<float>(kept * smoothed);
    }
    return out.HighPass(hertz / 2).Held(0.001, 0.04).Peak(1);
}

Signal Scatter(double seconds, int count, int seed, const std::function<Signal(RandomStream&)>& make) {
    RandomStream random = StreamFor(seconds, seed);
    Signal out;
    for (int i = 0; i < count; ++i) {
        // With 4 events in 2 s, event 1 starts between 0.5 and 1 s. The start is drawn before
        // `make` uses the same stream, so swapping the two changes the sound.
        const double start = (i + random.Value()) * seconds / count;  // one in each slot, so that they never bunch
        out.Add(make(random), start);
    }
    return out;
}

}  // namespace content::synth
