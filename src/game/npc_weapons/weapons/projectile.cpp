/*
 * Takes a launched body from arming to blast and back to the pool. `Init` loads it with its damage
 * and owner, the first contact hurts any `HitEntity` that was struck, and `onHit` then sets off
 * the explosion and retires the body.
 */
#include "game/npc_weapons/weapons/projectile.h"

#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "game/core/pool/pool_manager.h"
#include "game/vehicles_traffic/vehicle_explosion.h"

namespace KavoGame::Weapon {

using namespace engine;
using GlobalComponent::PoolManager;

void BallisticProjectile::Init(float explosionMaxDamage, float projectileDamage, Ref<HitEntity> projectileOwner) {
    explosionDamage = explosionMaxDamage;
    currentProjectileDamage = projectileDamage;
    currentOnwer = projectileOwner;
    if (!rigidBody) rigidBody = Self().Get<Body>();
    if (Trail) Trail->SetActive(true);
}

void BallisticProjectile::DeInit() {
    if (Trail) Trail->SetActive(false);
    // Without these two resets, the next launch from the pool could start with this flight's speed
    // and spin.
    rigidBody->SetVelocity(kZero);
    rigidBody->SetAngularVelocity(kZero);
    currentOnwer = nullptr;
    PoolManager::Instance()->ReturnToPool(*this);
}

void BallisticProjectile::OnContactEnter(const Contact& contact) {
    if (const Ref<HitEntity> victim = contact.other.Self().Get<HitEntity>()) {
        victim->OnHit(HitEntity::DamageType::Explosion, currentOnwer, currentProjectileDamage, contact.Point(),
                      contact.Normal());
    }
    onHit();
}

void BallisticProjectile::onHit() {
    if (const auto explosion = PoolManager::Instance()->GetFromPool<Vehicle::VehicleExplosion>(explosionPrefab)) {
        explosion->Self().SetPosition(Self().Position());
        explosion->MaxDamage = explosionDamage;
        explosion->ExplosionRange = explosionRange;
        explosion->Init({}, currentOnwer);
    }
    // Comes last because it clears `currentOnwer`, which the explosion has to be given first.
    DeInit();
}

}  // namespace KavoGame::Weapon
