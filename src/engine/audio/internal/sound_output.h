#pragma once

#include <array>
#include <memory>
#include <span>
#include <unordered_map>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio.h"

namespace engine::detail {

/// How a voice sounds at this moment, with distance already counted in.
struct VoiceSettings {
    float gain = 0.f;
    float pitch = 1.f;
    bool looping = false;
    Vec3 offset;         // from the listener, along the listener's axes
    float radius = 0.f;  // nearer than this, the sound surrounds the listener
};

/// An open OpenAL device and its voices. There is at most one.
class SoundOutput {
public:
    using Voice = std::size_t;

    /// Each is null if there is no such device.
    static std::unique_ptr<SoundOutput> OpenSpeakers();
    static std::unique_ptr<SoundOutput> OpenLoopback(int framesPerSecond);

    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    /// Plays `clip` from `seconds` on. At most `audio::kMostVoices` may be begun and not yet released.
    Voice Begin(const Asset<SoundClip>& clip, float seconds, const VoiceSettings& settings);
    void Adjust(Voice voice, const VoiceSettings& settings);
    /// Fades the voice out within a few milliseconds; cutting it off would click.
    void Release(Voice voice);
    /// Stops the voices that have faded out.
    void Update(float realSeconds);

    /// For the loopback device: mixes the next left and right pairs.
    void Render(std::span<float> samples);

private:
    enum class State { Free, Fading, Sounding };  // the first is the best to take
    struct Channel {
        ALuint source = 0;
        State state = State::Free;
        float fadeSecondsLeft = 0.f;
    };
    /// The spare ones let released voices fade while their successors sound.
    static constexpr std::size_t kChannelCount = audio::kMostVoices + 16;

    explicit SoundOutput(ALCcontext* openContext);
    static std::unique_ptr<SoundOutput> Open(ALCdevice* device, const ALCint* attributes);
    ALuint BufferOf(const Asset<SoundClip>& clip);

    ALCcontext* context;
    std::array<Channel, kChannelCount> channels;
    std::unordered_map<Asset<SoundClip>, ALuint> buffers;
};

}  // namespace engine::detail
