#pragma once

#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/scene/object.h"

namespace game {

/// The city kit's one music player, which outlives its scene. It plays the music of the menu and of timed quests, and
/// lends its source to the car radio.
class BackgroundMusic final : public engine::Component {
public:
    static inline engine::Ref<BackgroundMusic> instance;

    engine::Ref<engine::SoundSource> GetAudioSource() const;
    /// Loops the music of a timed quest, until it is stopped or a scene is loaded.
    void PlayTimeQuestClip();
    void StopTimeQuestClip();

    /// The menu plays one after another, at random.
    std::vector<engine::Asset<engine::SoundClip>> Clips;
    engine::Asset<engine::SoundClip> TimeQuestClip;
    /// Its share of the player's music volume.
    float MusicVolumeFactor = 0.5f;

private:
    void OnCreate() override;
    void OnStep() override;

    void OnSceneLoaded(std::string_view scene);
    void FollowVolume(float musicVolume);
    void StopMusic();

    engine::Ref<engine::SoundSource> _thisAudio;
    bool playClips = false;
};

}  // namespace game
