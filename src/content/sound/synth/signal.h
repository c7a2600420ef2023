#pragma once

#include <numbers>
#include <vector>

#include "content/sound/synth/curve.h"

// A small synthesiser. Times are in seconds and frequencies in hertz. It keeps no state, so it runs on any thread and
// the same description always gives the same sound.
namespace content::synth {

inline constexpr int kRate = 32'000;  ///< samples a second
inline constexpr double kTurn = 2 * std::numbers::pi;
/// Far below hearing. Added in feedback paths, it keeps a dying tail out of the denormal numbers, which are slow.
inline constexpr float kDenormalGuard = 1e-18f;

std::size_t SampleCount(double seconds);
double FromDecibels(double decibels);

/// One channel of sound. Take one from sources.h, shape it by chaining, and layer with `+`:
///
///     Sine(0.3, Settle(160, 50, 0.03)).Struck() + Noise(0.05).HighPass(2000).Struck().Peak(0.4)
class Signal {
public:
    std::vector<float> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / kRate; }

    // Loudness

    Signal Gain(const Curve& gain) const;
    /// Scaled so that its largest sample is `level`: the way to balance layers, whatever a filter took from them.
    Signal Peak(double level) const;
    /// Rises within `attack` and dies away over its whole length, as whatever is hit does.
    Signal Struck(double attack = 0.001) const;
    /// Grows until `crest`, a share of its length, and sinks again, as whatever passes by does.
    Signal Swell(double crest = 0.5) const;
    /// Fades in and out, and is steady between.
    Signal Held(double attack, double release) const;

    // Colour. A higher `resonance` makes a filter narrower, until it rings.

    Signal LowPass(const Curve& hertz, double resonance = 0.7) const;
    Signal HighPass(const Curve& hertz, double resonance = 0.7) const;
    Signal BandPass(const Curve& hertz, double resonance = 1) const;
    /// Saturates, to a peak of 1: 1 warms, 4 crunches, 20 is a fuzz box.
    Signal Drive(double amount) const;

    // Space

    /// Adds repeats, each duller than the last and `feedback` times as loud.
    Signal Echo(double delay, double feedback) const;
    /// Adds a room whose tail lasts `seconds`; at a `wet` of 1 it is about as loud as the sound itself.
    Signal Reverb(double seconds, double wet) const;
    /// The room alone. Rooms of different `shape` have the same character, but unrelated waves: one for each ear.
    Signal ReverbTail(double seconds, int shape = 0) const;

    // Time

    Signal After(double seconds) const;
    Signal Repeated(int count, double period) const;
    /// A loop of `seconds` from events: what rings past the end is heard at the start.
    Signal Wrapped(double seconds) const;
    /// A loop of `seconds` from something steady that lasts a little longer: the surplus fades into the start.
    Signal Looped(double seconds) const;

    /// Mixes `other` in from `start` on, growing if it has to.
    void Add(const Signal& other, double start = 0, double gain = 1);
};

Signal operator+(Signal a, const Signal& b);
/// One shapes the other; the product is as long as the shorter.
Signal operator*(Signal a, const Signal& b);

/// One signal, or the left and the right, of equal length.
using Channels = std::vector<Signal>;

/// Calls `visit(sample, value)` for each sample with the curve's value there. The curve is read only now and then, and
/// followed in straight lines.
template <class Visit>
void Along(Signal& signal, const Curve& curve, Visit visit) {
    constexpr std::size_t kStride = 16;
    const double length = signal.Seconds();
    double value = curve(0, length);
    for (std::size_t first = 0; first < signal.samples.size(); first += kStride) {
        const double slope = (curve(static_cast<double>(first + kStride) / kRate, length) - value) / kStride;
        for (std::size_t i = first; i < std::min(first + kStride, signal.samples.size()); ++i, value += slope)
            visit(signal.samples[i], value);
    }
}

}  // namespace content::synth
