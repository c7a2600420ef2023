/*
 * Answers a request by finding the phrase of that type, drawing a clip and then a chance, and
 * holds back requests of every type until one shared time has passed.
 */
#include "game/npc_weapons/people/talking_object.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/core/sound/sound_random.h"

namespace KavoGame::Enemy {

using namespace engine;

void TalkingObject::OnCreate() {
    audioSource = Self().Get<SoundSource>();
}

void TalkingObject::TalkPhraseOfType(PhraseType type) {
    if (time::Now() < nextAvaibleTalkTime) return;
    const auto phrase = std::ranges::find(Phrases, type, &Phrase::Type);
    if (phrase == Phrases.end() || phrase->Clips.empty()) return;
    const Asset<SoundClip>& clip = game::SoundRandom().Pick(phrase->Clips);
    if (!clip) return;

    const bool speaks = game::SoundRandom().Value() <= phrase->ChanceToProc;
    if (speaks) audioSource->PlayOnce(clip);
    // A 3 s clip silences the voice for 6 s if played and for 3 s if held back, so a refusal is
    // not drawn again next frame.
    nextAvaibleTalkTime = time::Now() + clip->Length() * (speaks ? SuccessfulPhraseCooldownCounter : 1.f);
}

}  // namespace KavoGame::Enemy
