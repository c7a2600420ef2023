#pragma once

#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/math/vector.h"

namespace engine {
class SoundClip;
}

namespace game {

/// The stored volumes of sound and music, for the whole run. Whatever sounds listens here, and plays at its own factor
/// times the value that is announced. A mute is announced as 0, and is never stored.
class SoundManager {
public:
    /// Game sounds have the volume of all sounds, and a mute of their own, which a pause sets.
    enum class SoundType { Sound, Music, GameSound };
    using ValueChanged = engine::Delegate<float>;

    static SoundManager& instance();
    /// Plays the clip once, at the stored volume of its type.
    static void PlaySoundAtPosition(const engine::Asset<engine::SoundClip>& clip, engine::Vec3 position,
                                    SoundType soundType);

    /// The stored volumes, muted or not.
    float GetSoundValue() const;
    float GetMusicValue() const;
    float GetValueByType(SoundType type) const;

    /// They announce the volume first, and then store it.
    void SetSoundValue(float value);
    void SetMusicValue(float value);
    void SetValueByType(float value, SoundType type);

    bool SoundMuted() const { return _soundMuted; }
    void SetSoundMuted(bool muted);
    bool GameSoundMuted() const { return _gameSoundMuted; }
    void SetGameSoundMuted(bool muted);
    bool MusicMuted() const { return _musicMuted; }
    void SetMusicMuted(bool muted);

    void AddValueChangeByType(SoundType type, ValueChanged valueChanged);

    engine::Event<float> SoundChanged;
    engine::Event<float> GameSoundChanged;
    engine::Event<float> MusicChanged;

private:
    SoundManager() = default;

    float _soundValue = GetSoundValue();
    float _musicValue = GetMusicValue();
    bool _soundMuted = false;
    bool _gameSoundMuted = false;
    bool _musicMuted = false;
};

}  // namespace game
