#pragma once

#include "engine/animation/state_behaviour.h"
#include "game/core/sound/point_sound_manager.h"

// State behaviours that play a point sound at the animated object as their state is entered.

namespace KavoGame::GlobalComponent {

class PlaySoundOnAnimation final : public engine::StateBehaviour {
public:
    explicit PlaySoundOnAnimation(engine::Asset<engine::SoundClip> clip) : sound(std::move(clip)) {}

private:
    void OnEnter(engine::Animator& animator) override;

    engine::Asset<engine::SoundClip> sound;
};

}  // namespace KavoGame::GlobalComponent

namespace game {

class PlaySoundTypeOnAnimation final : public engine::StateBehaviour {
public:
    explicit PlaySoundTypeOnAnimation(KavoGame::GlobalComponent::TypeOfSound type) : soundType(type) {}

private:
    void OnEnter(engine::Animator& animator) override;

    KavoGame::GlobalComponent::TypeOfSound soundType;
};

}  // namespace game
