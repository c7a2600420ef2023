/*
 * The volume setters announce the effective volume, which is 0 under a mute, and then keep the
 * real one in a field and in the profile. The mute setters change a flag and send the kept value
 * through the same setter, so listeners learn of a mute as they do of any other change. Sound and
 * game sound share one value and differ in their mute flags.
 */
#include "game/core/sound/sound_manager.h"

#include "engine/audio/audio.h"
#include "game/core/profile/base_profile.h"

namespace game {

using namespace engine;

SoundManager& SoundManager::instance() {
    static PerRun<SoundManager> _instance{[] { return SoundManager{}; }};
    return *_instance;
}

void SoundManager::PlaySoundAtPosition(const Asset<SoundClip>& clip, Vec3 position, SoundType soundType) {
    audio::PlayAt(clip, position, instance().GetValueByType(soundType));
}

float SoundManager::GetSoundValue() const {
    return BaseProfile::SoundVolume();
}

float SoundManager::GetMusicValue() const {
    return BaseProfile::MusicVolume();
}

float SoundManager::GetValueByType(SoundType type) const {
    return type == SoundType::Music ? GetMusicValue() : GetSoundValue();
}

// With 0.8 and only game sound muted, SoundChanged gets 0.8, GameSoundChanged gets 0, and 0.8 is
// stored. A listener must use its argument, since the getter still gives the old value during the
// announcement.
void SoundManager::SetSoundValue(float value) {
    SoundChanged(_soundMuted ? 0.f : value);
    GameSoundChanged(_gameSoundMuted ? 0.f : value);
    _soundValue = value;
    BaseProfile::SetSoundVolume(value);
}

void SoundManager::SetMusicValue(float value) {
    MusicChanged(_musicMuted ? 0.f : value);
    _musicValue = value;
    BaseProfile::SetMusicVolume(value);
}

void SoundManager::SetValueByType(float value, SoundType type) {
    type == SoundType::Music ? SetMusicValue(value) : SetSoundValue(value);
}

void SoundManager::SetSoundMuted(bool muted) {
    // The flag has to change first, because SetSoundValue reads it to choose what to announce.
    _soundMuted = muted;
    SetSoundValue(_soundValue);
}

void SoundManager::SetGameSoundMuted(bool muted) {
    _gameSoundMuted = muted;
    SetSoundValue(_soundValue);
}

void SoundManager::SetMusicMuted(bool muted) {
    _musicMuted = muted;
    SetMusicValue(_musicValue);
}

void SoundManager::AddValueChangeByType(SoundType type, ValueChanged valueChanged) {
    switch (type) {
        case SoundType::Sound: return SoundChanged.Add(std::move(valueChanged));
        case SoundType::Music: return MusicChanged.Add(std::move(valueChanged));
        case SoundType::GameSound: return GameSoundChanged.Add(std::move(valueChanged));
    }
}

}  // namespace game
