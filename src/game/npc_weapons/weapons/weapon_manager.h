#pragma once

#include "engine/scene/object.h"
#include "game/character/character_sounds.h"

namespace engine {
class Light;
}

namespace KavoGame::Weapon {

using Character::CharacterController::GunSFX;

/// Marks the trace of a shot, which plays by itself when it leaves the pool.
class TraceSFX final : public engine::Component {
public:
    void Emit() {}

private:
    void OnCreate() override {}
};

/// Shows shots: one flash of light that goes to whichever muzzle fired last, and pooled effects. An effect whose pool
/// is full is left out.
class WeaponManager final : public engine::Component {
public:
    /// Seconds for which a trace or a hit stays.
    static constexpr float TracerDestroyTime = 1.f;

    /// Empty when the scene has none.
    static engine::Ref<WeaponManager> Instance() { return instance; }

    /// `parent` is a muzzle. Without `gSfx`, the manager's own effect goes there.
    void StartShootSFX(engine::Object& parent, engine::Ref<GunSFX> gSfx = {});
    /// The same with a pooled copy of an effect, for `destroyTime` seconds.
    void StartNonScenedShootSFX(engine::Object& parent, const engine::Template& gunSfx, float destroyTime);
    void StopShootSFX();
    void StartTraceSfx(engine::Object& parent, const engine::Template& traceSfx, engine::Vec3 shootDirection);
    /// Takes back the traces on a muzzle, which would otherwise play again when it is next activated.
    static void StopTraceSfx(engine::Object& parent);
    /// Plays `effect`, if there is one, back along the way that the hit came.
    static void StartHitSfx(const engine::Template& effect, engine::Vec3 hitPos, engine::Vec3 hitVector);

    engine::Ref<engine::Light> FlashLight;
    engine::Ref<GunSFX> GunSfx;
    /// Whether shots light their surroundings, and for how many seconds.
    bool DoFlash = true;
    float FlashDuration = 0.1f;

private:
    void OnCreate() override;
    void OnFrame() override;

    static inline engine::Ref<WeaponManager> instance;

    bool isFlashing = false;
    float flashTimeout = 0.f;
};

}  // namespace KavoGame::Weapon
