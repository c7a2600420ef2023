/*
 * Adds a minigun that must spin up before it fires, and a weapon that launches pooled projectiles.
 * The minigun gains speed while its attack state is asked for and loses it in OnStep; both
 * projectile attacks meet in Launch.
 */
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/character/aiming/target_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/npc_weapons/weapons/projectile.h"
#include "game/npc_weapons/weapons/ranged_weapon.h"

namespace KavoGame::Weapon {

using namespace engine;

void MinigunRangedWeapon::DeInit() {
    RangedWeapon::DeInit();
    currentRotateSpeed = 0.f;
}

RangedAttackState MinigunRangedWeapon::GetRangedAttackState() {
    if (currentRotateSpeed > RotateToShooting) return RangedWeapon::GetRangedAttackState();
    // With a CrankingCounter of 10 and a RotateToShooting of 20, it takes just over 2 s of being
    // asked every frame until it can fire.
    currentRotateSpeed += time::Delta() * CrankingCounter;
    // Counts as an attack, so that OnStep does not slow the barrels while they are spinning up.
    LastGetStateTime = lastAttackTime = time::Now();
    return RangedAttackState::Idle;
}

void MinigunRangedWeapon::OnStep() {
    constexpr float kFreewheelSeconds = 1.f;
    if (currentRotateSpeed <= 0.f) return;
    RotatedObject->Turn(AroundAxis(kRight, currentRotateSpeed));
    if (time::Now() > lastAttackTime + AttackDelay + kFreewheelSeconds)
        currentRotateSpeed -= time::Delta() * CrankingCounter;
}

void RangeWeaponProjectile::Attack(Ref<HitEntity>) {
    if (!PrepareAttack()) return;
    const Object& camera = Character::CharacterController::TargetManager::Instance()->Camera->Self();
    // Runs from the muzzle to the point AttackDistance ahead of the camera, so that the shot heads
    // for the middle of the view.
    const Vec3 toAimPoint = camera.Position() + camera.Forward() * AttackDistance - MuzzleOrSelf().Position();
    Launch(toAimPoint, LookRotation(toAimPoint));
}

void RangeWeaponProjectile::Attack(Ref<HitEntity>, Vec3 direction) {
    if (PrepareAttack()) Launch(direction, MuzzleOrSelf().Rotation());
}

void RangeWeaponProjectile::Launch(Vec3 direction, Quat heading) {
    if (const Ref<Object> shell = GlobalComponent::PoolManager::Instance()->GetFromPool(Projectile)) {
        shell->SetPositionAndRotation(MuzzleOrSelf().Position(), heading);
        // Only the direction counts, not its length; CurveRate adds the upward part of the lob.
        shell->Get<Body>()->AddForce((Normalized(direction) + kUp * CurveRate) * AttackDistance * ProjectileSpeedRate);
        shell->Get<KavoGame::Weapon::Projectile>()->Init(Damage, ProjectileHitDamage, BaseHuman);
    }
    OnShootAlarm();
}

}  // namespace KavoGame::Weapon
