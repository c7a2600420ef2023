#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_source.h"

namespace game {

/// Plays the short clips of pick-ups and skills by name, one at a time.
class kavoSoundManager final : public engine::Component {
public:
    struct Audio {
        std::string name;
        engine::Asset<engine::SoundClip> clip;
    };

    static inline engine::Ref<kavoSoundManager> instance;

    /// Cuts off the clip that was playing. For an unknown name, nothing sounds.
    void PlayClip(std::string_view clipName);

    std::vector<Audio> clips;
    engine::Ref<engine::SoundSource> audio;

private:
    void OnCreate() override {
        if (!instance) instance = this;
    }
};

}  // namespace game
