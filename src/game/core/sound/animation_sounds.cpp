/*
 * Passes the entering of an animation state on to the point sound manager, with a clip or a sound
 * type; without a manager the state stays silent.
 */
#include "game/core/sound/animation_sounds.h"

#include "engine/animation/animator.h"

using KavoGame::GlobalComponent::PointSoundManager;

void KavoGame::GlobalComponent::PlaySoundOnAnimation::OnEnter(engine::Animator& animator) {
    if (const auto sounds = PointSoundManager::Instance()) sounds->PlaySoundAtPoint(animator.Self().Position(), sound);
}

void game::PlaySoundTypeOnAnimation::OnEnter(engine::Animator& animator) {
    if (const auto sounds = PointSoundManager::Instance())
        sounds->PlaySoundAtPoint(animator.Self().Position(), soundType);
}
