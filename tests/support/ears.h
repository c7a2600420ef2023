#pragma once

#include <vector>

#include "engine/audio/audio.h"

class Sandbox;

/// A stretch of the mix, as it would have reached the speakers. Full scale is 1.
struct Recording {
    std::vector<float> left;
    std::vector<float> right;

    /// The root mean square.
    float LeftLevel() const;
    float RightLevel() const;
    float Level() const;
    float Peak() const;
    /// The largest move from one sample to the next: a click shows here.
    float LargestJump() const;
    /// In hertz, for a plain tone.
    float Frequency() const;
};

/// Hears what a game without a window would play, through the sound library's real mixer. Make it after the sandbox,
/// and let it go before a restart. To ask only what is playing, `engine::audio::AudibleClips` is enough.
class Ears {
public:
    explicit Ears(Sandbox& listenTo) : game(listenTo) {}

    /// Runs the game for that long. Frames that are run in any other way are not mixed.
    Recording Listen(float seconds);

private:
    Sandbox& game;
    engine::audio::Recorder recorder;
};
