#pragma once

#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/component.h"

namespace engine {
class SoundClip;
class SoundSource;
}  // namespace engine

namespace KavoGame::Enemy {

enum class PhraseType { Greeting, Alarm, RunOut, Attack };

/// What can be said in one situation.
struct Phrase {
    PhraseType Type = PhraseType::Greeting;
    std::vector<engine::Asset<engine::SoundClip>> Clips;
    /// The chance, in 0..1, that a request is answered with sound.
    float ChanceToProc = 0.f;
};

/// A voice, beside a sound source. It may be asked every frame, and keeps from chattering by itself.
class TalkingObject final : public engine::Component {
public:
    /// Clip lengths of quiet from the start of a phrase. A phrase that is held back costs one.
    static constexpr float SuccessfulPhraseCooldownCounter = 2.f;

    std::vector<Phrase> Phrases;

    void TalkPhraseOfType(PhraseType type);

private:
    void OnCreate() override;

    float nextAvaibleTalkTime = 0.f;
    engine::Ref<engine::SoundSource> audioSource;
};

}  // namespace KavoGame::Enemy
