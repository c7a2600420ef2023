#pragma once

#include <span>

#include "engine/audio/sound_source.h"
#include "engine/math/vector.h"

// Everything to do with sound: this header brings clips, sources and the listener. The settings here last for the run.
namespace engine::audio {

/// When more than this play at once, the quietest go on unheard until there is room.
inline constexpr int kMostVoices = 32;

/// The volume of everything, 0..1.
float Volume();
void SetVolume(float volume);
void SetGroupVolume(SoundGroup group, float volume);

/// Plays `clip` once, the same wherever the listener is. It outlasts whatever asked for it, and the scene.
void Play(const Asset<SoundClip>& clip, float volume = 1.f);
/// Plays `clip` once at a point in the world, with no object to hold it. An empty clip is ignored.
void PlayAt(const Asset<SoundClip>& clip, Vec3 point, float volume = 1.f);

/// The names of the clips that are playing and loud enough to hear, with or without a device, the oldest first.
std::vector<std::string> AudibleClips();

/// While one lives, the mix goes to memory instead of the speakers. It must not outlive the run.
class Recorder {
public:
    static constexpr int kFramesPerSecond = 48'000;

    /// Throws if the sound library cannot mix without a device.
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    /// Mixes the next stretch of sound as left and right pairs. Take as much after each frame as the frame lasted.
    void Take(std::span<float> samples);
};

}  // namespace engine::audio
