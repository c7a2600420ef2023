#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Sound in memory. A frame is one sample for each channel, left first.
struct Waveform {
    int framesPerSecond = 48'000;
    int channels = 1;  ///< 1 or 2
    std::vector<std::int16_t> samples;

    std::size_t FrameCount() const { return samples.size() / static_cast<std::size_t>(channels); }
    float Seconds() const { return static_cast<float>(FrameCount()) / static_cast<float>(framesPerSecond); }
};

}  // namespace engine
