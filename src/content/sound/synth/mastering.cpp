/*
 * Turns floating-point channels into a finished 16-bit waveform. `Master` cleans out the rumble,
 * measures the loudness, applies one gain to reach the target, limits the peaks, trims what does
 * not loop and interleaves the result. The order matters: rumble would use up headroom, and the
 * limiter has to see the final gain. There must be at least one channel, and all are expected to
 * be as long as the first, which sets the number of frames.
 */
#include "content/sound/synth/mastering.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/math/scalar.h"

namespace content::synth {
namespace {

/// Leaves room below -1 dB for the error of compact packing.
constexpr double kCeilingDecibels = -2.5;
constexpr double kInaudibleDecibels = -56;
constexpr double kRumbleHertz = 28;

/// Weighs sound roughly as hearing does.
class Ear {
public:
    float Hear(float sample) {
        // Share of the distance that a one-pole low-pass covers in each sample, for a corner at
        // 130 Hz; this approximation holds for corners far below the sample rate.
        constexpr float kBassShare = kTurn * 130 / kRate;
        constexpr float kMiddleShare = kTurn * 1500 / kRate;
        bass += (sample + kDenormalGuard - bass) * kBassShare;
        middle += (sample + kDenormalGuard - middle) * kMiddleShare;
        // Deep bass cancels itself out, the range between the corners passes at about 1, and
        // treble counts up to 1.5 times, or 3.5 dB more.
        return sample - bass + 0.5f * (sample - middle);
    }

private:
    float bass = 0;
    float middle = 0;
};

/// Removes any offset and rumble. A loop is filtered with its own end before it, so that its seam stays whole.
void RemoveRumble(Signal& signal, bool loops) {
    // A loop shorter than a quarter of a second lends its whole length as the run-up. What is put
    // in front is erased again after filtering, so the length does not change.
    const auto runUp = static_cast<std::ptrdiff_t>(loops ? std::min(SampleCount(0.25), signal.samples.size()) : 0);
    Signal extended{{signal.samples.end() - runUp, signal.samples.end()}};
    extended.samples.insert(extended.samples.end(), signal.samples.begin(), signal.samples.end());
    signal = extended.HighPass(kRumbleHertz);
    signal.samples.erase(signal.samples.begin(), signal.samples.begin() + runUp);
}

/// The largest size among the channels' samples, for each frame.
std::vector<float> Peaks(const Channels& channels) {
    std::vector<float> peaks(channels.front().samples.size());
    for (const Signal& channel : channels) {
        for (std::size_t i = 0; i < peaks.size(); ++i) peaks[i] = std::max(peaks[i], std::abs(channel.samples[i]));
    }
    return peaks;
}

/// Lets the gain sink ahead of each peak that is too high, and recover after it.
void Limit(Channels& channels, bool loops) {
    constexpr float kSinkPerSample = 1 / (0.002f * kRate);
    constexpr float kRecoveryPerSample = 1 / (0.06f * kRate);
    const auto ceiling = static_cast<float>(FromDecibels(kCeilingDecibels));

    Signal gains{Peaks(channels)};
    // A frame at 1 under a ceiling of 0.75 gets a gain of 0.75; frames below the ceiling get 1.
    for (float& gain : gains.samples) gain = ceiling / std::max(gain, ceiling);
    // Lets the gain climb by no more than `slope` per sample and only ever lowers an entry, so the
    // ceiling still holds. Run forwards it shapes the recovery, run backwards the sinking before a
    // peak: a dip to 0.75 starts 0.5 ms ahead and takes 15 ms to recover. In a loop the second lap
    // carries a dip across the seam.
    const auto ease = [loops](auto first, auto last, float slope) {
        float gain = 1;
        for (int lap = 0; lap < (loops ? 2 : 1); ++lap)
            std::for_each(first, last, [&](float& most) { most = gain = std::min(most, gain + slope); });
    };
    ease(gains.samples.begin(), gains.samples.end(), kRecoveryPerSample);
    ease(gains.samples.rbegin(), gains.samples.rend(), kSinkPerSample);
    // One set of gains for all channels keeps the balance between them.
    for (Signal& channel : channels) channel = std::move(channel) * gains;
}

void TrimAndFade(Channels& channels) {
    const std::vector<float> peaks = Peaks(channels);
    const double inaudible = FromDecibels(kInaudibleDecibels);
    const auto end = std::find_if(peaks.rbegin(), peaks.rend(), [&](float peak) { return peak > inaudible; });
    for (Signal& channel : channels) {
        // The distance from the reversed end is the count of frames up to the last audible one, or
        // 0 if there is none. The fade has to follow, since it is measured from the new end.
        channel.samples.resize(static_cast<std::size_t>(peaks.rend() - end));
        channel = channel.Held(0.0005, 0.01);
    }
}

engine::Waveform Interleave(const Channels& channels) {
    engine::Waveform waveform{kRate, static_cast<int>(channels.size())};
    for (std::size_t i = 0; i < channels.front().samples.size(); ++i) {
        for (const Signal& channel : channels)
            waveform.samples.push_back(static_cast<std::int16_t>(std::lrint(channel.samples[i] * INT16_MAX)));
    }
    return waveform;
}

}  // namespace

double Loudness(const Channels& channels) {
    constexpr std::size_t kSlicesPerWindow = 20;
    const std::size_t sliceSamples = SampleCount(0.1) / kSlicesPerWindow;
    // The extra slices hold an incomplete last slice and give even the shortest sound one full
    // window, padded with silence.
    std::vector<double> energies(channels.front().samples.size() / sliceSamples + kSlicesPerWindow);
    for (const Signal& channel : channels) {
        Ear ear;
        auto energy = energies.begin();
        for (std::size_t first = 0; first < channel.samples.size(); first += sliceSamples, ++energy) {
            for (std::size_t i = first; i < std::min(first + sliceSamples, channel.samples.size()); ++i)
                *energy += engine::Square(ear.Hear(channel.samples[i]));
        }
    }

    double most = 0;
    // The window of 20 slices moves on by one slice, 5 ms, at a time. Energies are summed over
    // channels, so two equal channels measure 3 dB above one.
    for (auto first = energies.begin(); energies.end() - first >= std::ptrdiff_t{kSlicesPerWindow}; ++first)
        most = std::max(most, std::accumulate(first, first + kSlicesPerWindow, 0.0));
    return 10 * std::log10(most / static_cast<double>(sliceSamples * kSlicesPerWindow));
}

engine::Waveform Master(Channels channels, double loudness, bool loops) {
    for (Signal& channel : channels) RemoveRumble(channel, loops);
    const double gain = FromDecibels(loudness - Loudness(channels));
    for (Signal& channel : channels) channel = channel.Gain(gain);
    Limit(channels, loops);
    if (!loops) TrimAndFade(channels);
    return Interleave(channels);
}

}  // namespace content::synth
