/*
 * Sets the source's volume once from the stored value and then at each announcement, of game
 * sounds or of all sounds as the flag stands at creation; a later change of the flag has no
 * effect.
 */
#include "game/core/sound/base_sound_controller.h"

#include "engine/audio/sound_source.h"
#include "game/core/sound/sound_manager.h"

namespace game {

using namespace engine;

void BaseSoundController::OnCreate() {
    const Ref<SoundSource> source = Self().Get<SoundSource>();
    if (!source) return;
    const auto follow = [this, source](float volume) {
        if (source) source->SetVolume(volume * VolumeEffect);
    };

    SoundManager& sounds = SoundManager::instance();
    follow(sounds.GetSoundValue());
    (IsInGameSound ? sounds.GameSoundChanged : sounds.SoundChanged).Add(*this, follow);
}

}  // namespace game
