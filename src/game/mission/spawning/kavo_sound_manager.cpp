/*
 * Plays clips by name; an unknown name clears the clip, so the last one is not replayed.
 */
#include "game/mission/spawning/kavo_sound_manager.h"

#include <algorithm>

namespace game {

void kavoSoundManager::PlayClip(std::string_view clipName) {
    const auto found = std::ranges::find(clips, clipName, &Audio::name);
    audio->SetClip(found != clips.end() ? found->clip : nullptr);
    audio->Play();
}

}  // namespace game
