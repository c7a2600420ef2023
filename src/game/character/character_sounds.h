#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/component.h"

namespace engine {
class SoundClip;
class SoundSource;
}  // namespace engine

namespace KavoGame::Character::CharacterController {

/// The one-shot sounds that all characters share. The volume settings are another class of the same name.
class SoundManager final : public engine::Component {
public:
    static engine::Ref<SoundManager> Instance() { return instance; }

    engine::Asset<engine::SoundClip> ShootClip;
    engine::Asset<engine::SoundClip> HitClip;
    engine::Asset<engine::SoundClip> FootStepClip;
    engine::Asset<engine::SoundClip> ReloadClip;
    engine::Asset<engine::SoundClip> HealthPickUpClip;

    /// A clip that is not set plays nothing.
    void PlayShoot(engine::SoundSource& source) const { Play(source, ShootClip); }
    void PlayHit(engine::SoundSource& source) const { Play(source, HitClip); }
    void PlayFootStep(engine::SoundSource& source) const { Play(source, FootStepClip); }
    void PlayReload(engine::SoundSource& source) const { Play(source, ReloadClip); }
    void PlayHealthPickUp(engine::SoundSource& source) const { Play(source, HealthPickUpClip); }

private:
    void OnCreate() override { instance = *this; }

    static void Play(engine::SoundSource& source, const engine::Asset<engine::SoundClip>& clip);

    static inline engine::Ref<SoundManager> instance;
};

/// Marks the object of a firearm's effect.
class GunSFX final : public engine::Component {};

}  // namespace KavoGame::Character::CharacterController
