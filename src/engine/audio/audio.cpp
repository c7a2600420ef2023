/*
 * Hands the game's sound requests to the mixer. Volumes are clamped to 0..1 and kept there, sounds
 * played here become playbacks without a source, and a Recorder swaps the mixer's output for a
 * loopback device while it lives.
 */
#include "engine/audio/audio.h"

#include <stdexcept>

#include "engine/audio/internal/mixer.h"

namespace engine::audio {

using detail::Mixer;

float Volume() {
    return Mixer::Get().volume;
}

void SetVolume(float volume) {
    Mixer::Get().volume = Clamp01(volume);
}

void SetGroupVolume(SoundGroup group, float volume) {
    Mixer::Get().groupVolumes[static_cast<std::size_t>(group)] = Clamp01(volume);
}

void Play(const Asset<SoundClip>& clip, float volume) {
    Mixer::Get().Start({.clip = clip, .volume = volume, .isEverywhere = true});
}

void PlayAt(const Asset<SoundClip>& clip, Vec3 point, float volume) {
    Mixer::Get().Start({.clip = clip, .volume = volume, .place = point});
}

// What is heard was settled by the mixer's last update, so a sound started since then is not
// listed yet.
std::vector<std::string> AudibleClips() {
    std::vector<std::string> names;
    for (const detail::Playback& playback : Mixer::Get().Playbacks()) {
        if (playback.isHeard) names.push_back(playback.clip->Name());
    }
    return names;
}

Recorder::Recorder() {
    Mixer& mixer = Mixer::Get();
    mixer.SetOutput(nullptr);  // only one can be open
    mixer.SetOutput(detail::SoundOutput::OpenLoopback(kFramesPerSecond));
    if (!mixer.Output()) throw std::runtime_error("OpenAL has no loopback device");
}

// The playbacks go on afterwards, but without an output.
Recorder::~Recorder() {
    Mixer::Get().SetOutput(nullptr);
}

void Recorder::Take(std::span<float> samples) {
    Mixer::Get().Output()->Render(samples);
}

}  // namespace engine::audio
