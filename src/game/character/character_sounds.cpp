/*
 * Gives the shared sounds one place where a clip is checked before the source plays it.
 */
#include "game/character/character_sounds.h"

#include "engine/audio/sound_source.h"

namespace KavoGame::Character::CharacterController {

void SoundManager::Play(engine::SoundSource& source, const engine::Asset<engine::SoundClip>& clip) {
    if (clip) source.PlayOnce(clip);
}

}  // namespace KavoGame::Character::CharacterController
