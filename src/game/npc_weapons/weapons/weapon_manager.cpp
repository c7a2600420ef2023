/*
 * Hangs shot effects on muzzles and drives one shared flash light. StartShootSFX lights it and
 * sets a countdown, which OnFrame runs down until StopShootSFX darkens it. Pooled effects come
 * through Borrow, which books their return as it hands them out, so no caller has to give them
 * back.
 */
#include "game/npc_weapons/weapons/weapon_manager.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/time.h"
#include "game/core/pool/pool_manager.h"

namespace KavoGame::Weapon {

using namespace engine;

namespace {

/// Empty when the pool is full.
Ref<Object> Borrow(const Template& effect, float seconds) {
    GlobalComponent::PoolManager& pool = *GlobalComponent::PoolManager::Instance();
    const Ref<Object> copy = pool.GetFromPool(effect);
    pool.ReturnToPoolWithDelay(copy, seconds);
    return copy;
}

void PutOn(Object& muzzle, Object& effect, Vec3 scale, Vec3 forward) {
    effect.SetParent(muzzle, Keep::LocalPose);
    // The pose is local, so the muzzle's own turn is taken out first: with a muzzle at 90 degrees
    // of yaw and `forward` at 90, the local yaw is 0.
    effect.SetLocalPose({kZero, Inverse(muzzle.Rotation()) * LookRotation(forward), scale});
}

}  // namespace

void WeaponManager::OnCreate() {
    instance = this;
    if (FlashLight) FlashLight->intensity = 0.f;
}

void WeaponManager::OnFrame() {
    if (!isFlashing) return;
    flashTimeout -= time::Delta();
    if (flashTimeout < 0.f) StopShootSFX();
}

void WeaponManager::StartShootSFX(Object& parent, Ref<GunSFX> gSfx) {
    if (DoFlash && FlashLight) {
        PutOn(parent, FlashLight->Self(), kOne, parent.Forward());
        FlashLight->intensity = 1.f;
        isFlashing = true;
        // A shot during a flash restarts the countdown: at 0.1 s, a second shot 0.06 s after the
        // first keeps the light on until about 0.16 s.
        flashTimeout = FlashDuration;
    }
    // Without size, a muzzle effect shows nothing but its particles.
    if (const Ref<GunSFX> effect = gSfx ? gSfx : GunSfx)
        PutOn(parent, effect->Self(), kZero, Camera::Main()->Self().Forward());
}

void WeaponManager::StartNonScenedShootSFX(Object& parent, const Template& gunSfx, float destroyTime) {
    // With no copy to be had, the light does not flash either. A copy without a GunSFX gives way
    // to the manager's own effect.
    if (const Ref<Object> copy = Borrow(gunSfx, destroyTime)) StartShootSFX(parent, copy->Get<GunSFX>());
}

void WeaponManager::StopShootSFX() {
    if (std::exchange(isFlashing, false) && FlashLight) FlashLight->intensity = 0.f;
}

void WeaponManager::StartTraceSfx(Object& parent, const Template& traceSfx, Vec3 shootDirection) {
    const Ref<Object> trace = Borrow(traceSfx, TracerDestroyTime);
    if (!trace) return;
    PutOn(parent, *trace, kOne, shootDirection);
    trace->Get<TraceSFX>()->Emit();
}

void WeaponManager::StopTraceSfx(Object& parent) {
    for (const Ref<Object> child : parent.Children()) {
        // The flash light may hang on the same muzzle, so children without a TraceSFX are left
        // there.
        if (child->Get<TraceSFX>()) GlobalComponent::PoolManager::Instance()->ReturnToPool(child);
    }
}

void WeaponManager::StartHitSfx(const Template& effect, Vec3 hitPos, Vec3 hitVector) {
    if (!effect) return;
    if (const Ref<Object> copy = Borrow(effect, TracerDestroyTime))
        copy->SetPositionAndRotation(hitPos, LookRotation(-hitVector));
}

}  // namespace KavoGame::Weapon
