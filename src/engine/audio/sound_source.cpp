/*
 * Turns a source's requests into playbacks in the shared `Mixer`, which keeps track of what
 * sounds. The source itself holds only its settings and `nextStart`, the place where its own clip
 * will begin. `Play` hands that place to the mixer, and from then on the playback there tells the
 * position.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/internal/mixer.h"

namespace engine {

using detail::Mixer;
using detail::Playback;

namespace {

constexpr float kHighestPitch = 10.f;

/// Not-a-number gives 0, so that a slip in a game's arithmetic is silent and never reaches the device.
float UpTo(float highest, float value) {
    // Not-a-number fails the comparison. With `highest` at 1, a value of 3 gives 1 and -0.5 gives
    // 0.
    return value > 0.f ? std::min(value, highest) : 0.f;
}

}  // namespace

SoundSource::SoundSource(SoundSettings authored) : settings(std::move(authored)) {
    // The setters clamp what was authored.
    SetVolume(settings.volume);
    SetPitch(settings.pitch);
}

void SoundSource::Play() {
    if (!IsRunning()) return;
    Mixer& mixer = Mixer::Get();
    mixer.StopOwnClip(*this);
    // The exchange uses up the place that was asked for, so the `Play` after this one begins at 0.
    mixer.Start({.clip = settings.clip, .source = this, .isOwnClip = true, .seconds = std::exchange(nextStart, 0.f)});
}

void SoundSource::PlayOnce(const Asset<SoundClip>& clip, float volume) {
    if (IsRunning()) Mixer::Get().Start({.clip = clip, .source = this, .volume = volume});
}

void SoundSource::Stop() {
    Mixer::Get().StopAll(*this);
    nextStart = 0.f;
}

bool SoundSource::IsPlaying() const {
    return Mixer::Get().IsPlaying(*this);
}

float SoundSource::PlayPosition() const {
    const Playback* playback = Mixer::Get().OwnClipOf(*this);
    return playback ? static_cast<float>(playback->seconds) : nextStart;
}

void SoundSource::SetPlayPosition(float seconds) {
    nextStart = UpTo(settings.clip ? settings.clip->Length() : 0.f, seconds);
    // `Play` replaces the playback and takes up `nextStart`; while stopped, that waits for the
    // next `Play`.
    if (Mixer::Get().OwnClipOf(*this)) Play();
}

void SoundSource::SetClip(Asset<SoundClip> clip) {
    Mixer::Get().StopOwnClip(*this);
    settings.clip = std::move(clip);
    nextStart = 0.f;
}

void SoundSource::SetVolume(float volume) {
    settings.volume = UpTo(1.f, volume);
}

void SoundSource::SetPitch(float pitch) {
    settings.pitch = UpTo(kHighestPitch, pitch);
}

void SoundSource::OnEnable() {
    if (settings.playsOnEnable) Play();
}

void SoundSource::OnDisable() {
    Stop();
}

void SoundListener::OnEnable() {
    Mixer::Get().listeners.push_back(this);
}

void SoundListener::OnDisable() {
    std::erase(Mixer::Get().listeners, this);
}

}  // namespace engine
