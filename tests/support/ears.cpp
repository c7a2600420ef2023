/*
 * Runs the game frame by frame, takes each frame's share of the mix, and splits it into a left and
 * a right channel. The measures work on those two vectors, which have equal length because samples
 * are added in pairs, and the averages need at least one sample.
 */
#include "support/ears.h"

#include <numeric>

#include "support/sandbox.h"

namespace {

constexpr int kFramesPerSecond = engine::audio::Recorder::kFramesPerSecond;

float RootMeanSquare(const std::vector<float>& samples) {
    const double sum = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

}  // namespace

float Recording::LeftLevel() const {
    return RootMeanSquare(left);
}

float Recording::RightLevel() const {
    return RootMeanSquare(right);
}

float Recording::Level() const {
    // The root mean square over both channels together: 0.3 and 0.4 give 0.5 / 1.414, about 0.35.
    return std::hypot(LeftLevel(), RightLevel()) / std::sqrt(2.f);
}

float Recording::Peak() const {
    float peak = 0.f;
    for (std::size_t i = 0; i < left.size(); ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    return peak;
}

float Recording::LargestJump() const {
    float jump = 0.f;
    for (std::size_t i = 1; i < left.size(); ++i)
        jump = std::max({jump, std::abs(left[i] - left[i - 1]), std::abs(right[i] - right[i - 1])});
    return jump;
}

float Recording::Frequency() const {
    float rises = 0.f;
    // A tone crosses zero upwards once in each period, so 440 such crossings in one second make
    // 440 hertz.
    for (std::size_t i = 1; i < left.size(); ++i)
        rises += left[i - 1] + right[i - 1] < 0.f && left[i] + right[i] >= 0.f;
    return rises * kFramesPerSecond / static_cast<float>(left.size());
}

Recording Ears::Listen(float seconds) {
    const double frameSeconds = game.Host().frameSeconds;
    // Two floats for each sample frame: at 0.02 seconds and a rate of 48000 that would be 1920.
    std::vector<float> pairs(2 * static_cast<std::size_t>(std::lround(frameSeconds * kFramesPerSecond)));
    Recording recording;
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
        game.RunFrames();
        recorder.Take(pairs);
        for (std::size_t i = 0; i < pairs.size(); i += 2) {
            recording.left.push_back(pairs[i]);
            recording.right.push_back(pairs[i + 1]);
        }
    }
    return recording;
}
