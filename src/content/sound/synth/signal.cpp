/*
 * Implements the operations that sounds are built from. Most return a changed copy and leave the
 * original alone, so calls can be chained; `Add` changes its own signal. Envelopes are curves
 * handed to `Gain`, the three filters share one loop and differ in the output they pick, and
 * `Echo` and `ReverbTail` share the same delay loop. A tiny constant is added wherever a filter or
 * delay feeds on itself, as values that decay towards zero would otherwise become denormal and
 * slow to compute.
 */
#include "content/sound/synth/signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace content::synth {
namespace {

/// What has sunk by 60 dB counts as gone.
constexpr double kGone = 0.001;

struct FilterOutputs {
    double low, band, high;
};

/// A state-variable filter with trapezoidal integrators, which stays stable however fast its cutoff moves.
Signal Filter(Signal signal, const Curve& hertz, double resonance, double FilterOutputs::*output) {
    const Curve warped{[&](double time, double length) {
        // The tangent makes the digital filter turn at the wanted frequency. It grows without
        // bound at half the sample rate, so the cutoff stops at 0.48 of the rate.
        return std::tan(std::numbers::pi * std::clamp(hertz(time, length) / kRate, 0.0, 0.48));
    }};
    const double damping = 1 / resonance;
    double bandState = 0;
    double lowState = 0;
    Along(signal, warped, [&](float& sample, double g) {
        const double scale = 1 / (1 + g * (g + damping));
        // Solves for the new band value with the current input included, instead of using last
        // sample's output; this is what the division by `scale`'s denominator is for.
        const double band = (bandState + g * (sample + kDenormalGuard - lowState)) * scale;
        const double low = lowState + g * band;
        bandState = 2 * band - bandState + kDenormalGuard;
        lowState = 2 * low - lowState;
        // The order must match the fields. The band is multiplied by `damping`, so its centre
        // passes at 1 whatever the resonance, and the three outputs add up to the input.
        sample = static_cast<float>(FilterOutputs{low, damping * band, sample - damping * band - low}.*output);
    });
    return signal;
}

class DelayLine {
public:
    // The delay must round to at least one sample, as the line is read and written at index 0.
    explicit DelayLine(double seconds) : line(SampleCount(seconds)) {}

    // The sample from one full delay ago. Read it before `Push`, which overwrites it.
    float Oldest() const { return line[at]; }
    void Push(float sample) {
        line[at] = sample + kDenormalGuard;
        if (++at == line.size()) at = 0;
    }

private:
    std::vector<float> line;
    std::size_t at = 0;
};

/// Adds to `out` the repeats of `in` around one delay, which lose their treble first.
void AddRepeats(const Signal& in, double delay, double feedback, double gain, Signal& out) {
    constexpr float kBrightness = 0.62f;
    DelayLine line{delay};
    float dulled = 0;
    for (std::size_t i = 0; i < out.samples.size(); ++i) {
        // The dulled value is both heard and fed back, so each round loses more treble. `out` sets
        // the length; past the end of `in` only the repeats go on.
        dulled += (line.Oldest() - dulled) * kBrightness;
        line.Push((i < in.samples.size() ? in.samples[i] : 0.f) + dulled * static_cast<float>(feedback));
        out.samples[i] += dulled * static_cast<float>(gain);
    }
}

/// Smears each echo into many without changing the colour.
void Diffuse(Signal& signal, double delay) {
    constexpr float kSmear = 0.6f;
    DelayLine line{delay};
    for (float& sample : signal.samples) {
        // An all-pass: the same factor is used forwards and, negated, backwards, so the
        // frequencies keep their strength and only their timing is spread. The length stays as it
        // is.
        const float fed = sample + kSmear * line.Oldest();
        sample = line.Oldest() - kSmear * fed;
        line.Push(fed);
    }
}

/// 1 for runs of samples that are alike, 0 for unrelated ones.
double Likeness(const float* a, const float* b, std::size_t count) {
    // Equal runs give 1; a copy at half the size gives 2 * 0.5 / 1.25 = 0.8. Opposed runs would be
    // negative and count as 0.
    double shared = 0;
    double total = kDenormalGuard;
    for (std::size_t i = 0; i < count; ++i) {
        shared += 2 * a[i] * b[i];
        total += a[i] * a[i] + b[i] * b[i];
    }
    return std::max(shared / total, 0.0);
}

}  // namespace

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

double FromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

Signal Signal::Gain(const Curve& gain) const {
    Signal out = *this;
    Along(out, gain, [](float& sample, double factor) { sample *= static_cast<float>(factor); });
    return out;
}

Signal Signal::Peak(double level) const {
    // Starting above zero keeps silence from dividing by zero; it simply stays silent.
    float peak = kDenormalGuard;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return Gain(level / peak);
}

Signal Signal::Struck(double attack) const {
    return Gain(Curve{[attack](double time, double length) {
        // Subtracting the remainder makes the decay reach exactly 0 at the end, not 0.001.
        // `attack` must be above 0 and below the signal's length.
        return std::min(time / attack, 1.0) *
               (std::pow(kGone, std::max(time - attack, 0.0) / (length - attack)) - kGone);
    }});
}

Signal Signal::Swell(double crest) const {
    return Gain(Curve{[crest](double time, double length) {
        const double along = std::min(time / length, 1.0);
        const double height = along < crest ? along / crest : (1 - along) / (1 - crest);
        // A smooth curve through 0 and 1, with 0.375 at half the height. `crest` is a fraction of
        // the length, between 0 and 1 but neither of them.
        return height * height * (2 - height);
    }});
}

Signal Signal::Held(double attack, double release) const {
    return Gain(Curve{[=](double time, double length) {
        // Squaring makes the release drop quickly and land softly: halfway through, a quarter is
        // left.
        const double left = std::clamp((length - time) / release, 0.0, 1.0);
        return std::min(time / attack, 1.0) * left * left;
    }});
}

Signal Signal::LowPass(const Curve& hertz, double resonance) const {
    return Filter(*this, hertz, resonance, &FilterOutputs::low);
}

Signal Signal::HighPass(const Curve& hertz, double resonance) const {
    return Filter(*this, hertz, resonance, &FilterOutputs::high);
}

Signal Signal::BandPass(const Curve& hertz, double resonance) const {
    return Filter(*this, hertz, resonance, &FilterOutputs::band);
}

Signal Signal::Drive(double amount) const {
    // Setting the peak first makes the distortion independent of the input's level. With an amount
    // of 4, a sample at a quarter of the peak ends near 0.76.
    Signal out = Peak(amount);
    for (float& sample : out.samples) sample = std::tanh(sample);
    return out.Peak(1);
}

Signal Signal::Echo(double delay, double feedback) const {
    Signal out = *this;
    // Makes room until the repeats have sunk by 60 dB: a delay of 0.25 with a feedback of 0.5
    // takes about ten repeats, 2.5 seconds. `feedback` must lie between 0 and 1.
    out.samples.resize(samples.size() + SampleCount(delay * std::log(kGone) / std::log(feedback)));
    AddRepeats(*this, delay, feedback, feedback, out);
    return out;
}

Signal Signal::Reverb(double seconds, double wet) const {
    Signal out = *this;
    out.Add(ReverbTail(seconds), 0, wet);
    return out;
}

Signal Signal::ReverbTail(double seconds, int shape) const {
    // Distances between walls, in seconds, with no simple ratio between any two.
    constexpr std::array kWalls{0.0253, 0.0291, 0.0337, 0.0373, 0.0419, 0.0467, 0.0523, 0.0587};
    constexpr std::array kDiffusers{0.0127, 0.0079, 0.0047, 0.0017};
    constexpr double kLowestHertz = 160;  // below this a room only muddies
    // Another shape moves all echoes by 3.7% per step, which gives a different tail of the same
    // length.
    const double stretch = 1 + 0.037 * shape;

    const Signal dry = HighPass(kLowestHertz);
    Signal tail{std::vector<float>(samples.size() + SampleCount(seconds))};
    for (const double wall : kWalls) {
        // Short paths repeat more often, so each gets the feedback that takes it down by 60 dB in
        // the same `seconds`. The gain then evens out their power, so that a longer reverb is not
        // also louder.
        const double feedback = std::pow(kGone, wall * stretch / seconds);
        AddRepeats(dry, wall * stretch, feedback, std::sqrt((1 - feedback * feedback) / kWalls.size()), tail);
    }
    for (const double diffuser : kDiffusers) Diffuse(tail, diffuser * stretch);
    return tail;
}

Signal Signal::After(double seconds) const {
    Signal out;
    out.Add(*this, seconds);
    return out;
}

Signal Signal::Repeated(int count, double period) const {
    Signal out;
    for (int i = 0; i < count; ++i) out.Add(*this, i * period);
    return out;
}

Signal Signal::Wrapped(double seconds) const {
    Signal out{std::vector<float>(SampleCount(seconds))};
    // What runs past the end is added to the start, again and again if need be, so tails carry
    // over in a loop.
    for (std::size_t i = 0; i < samples.size(); ++i) out.samples[i % out.samples.size()] += samples[i];
    return out;
}

Signal Signal::Looped(double seconds) const {
    const std::size_t count = SampleCount(seconds);
    if (samples.size() <= count) throw std::logic_error("A loop needs a surplus to fade into its start");
    const std::size_t overlap = std::min(samples.size() - count, count);
    // Compares the start with the surplus after the loop's end, the two stretches that are blended
    // below.
    const double likeness = Likeness(&samples[0], &samples[count], overlap);

    Signal out = *this;
    out.samples.resize(count);
    for (std::size_t i = 0; i < overlap; ++i) {
        const double in = static_cast<double>(i) / static_cast<double>(overlap);
        const double away = 1 - in;
        // Tones add by amplitude and noises by power; this keeps the level of either, or of a blend.
        const double level = std::sqrt(in * in + away * away + 2 * likeness * in * away);
        // The first sample is the one that follows the loop's last, so the seam is continuous;
        // from there the blend moves over to the original start. Halfway, `level` is 1 for equal
        // stretches and 0.71 for unrelated ones.
        out.samples[i] = static_cast<float>((in * samples[i] + away * samples[count + i]) / level);
    }
    return out;
}

void Signal::Add(const Signal& other, double start, double gain) {
    const std::size_t first = SampleCount(start);
    // Grows to fit but never shrinks; any gap before `start` is filled with silence.
    samples.resize(std::max(samples.size(), first + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[first + i] += other.samples[i] * static_cast<float>(gain);
}

Signal operator+(Signal a, const Signal& b) {
    a.Add(b);
    return a;
}

Signal operator*(Signal a, const Signal& b) {
    // The product ends with the shorter signal, whereas a sum lasts as long as the longer one.
    a.samples.resize(std::min(a.samples.size(), b.samples.size()));
    for (std::size_t i = 0; i < a.samples.size(); ++i) a.samples[i] *= b.samples[i];
    return a;
}

}  // namespace content::synth
