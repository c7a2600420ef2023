#pragma once

#include "game/npc_weapons/weapons/weapon.h"

namespace engine {
class Body;
}

namespace KavoGame::Weapon {

/// A pooled body that a launcher fires.
class Projectile : public engine::Component {
protected:
    virtual void onHit() = 0;

public:
    /// Arms it. `projectileOwner`, if any, is credited with the damage.
    virtual void Init(float explosionMaxDamage, float projectileDamage, engine::Ref<HitEntity> projectileOwner) = 0;
    /// Returns it to the pool.
    virtual void DeInit() = 0;
};

/// Hurts the first thing that it strikes, and explodes there. Until then it flies on, for however long.
class BallisticProjectile final : public Projectile {
public:
    void Init(float explosionMaxDamage, float projectileDamage, engine::Ref<HitEntity> projectileOwner) override;
    void DeInit() override;

    /// An object with a `VehicleExplosion`, and its radius in metres.
    engine::Template explosionPrefab;
    float explosionRange = 0.f;
    engine::Ref<engine::Object> Trail;

private:
    void OnContactEnter(const engine::Contact& contact) override;
    void onHit() override;

    float explosionDamage = 0.f;
    float currentProjectileDamage = 0.f;
    engine::Ref<engine::Body> rigidBody;
    engine::Ref<HitEntity> currentOnwer;
};

}  // namespace KavoGame::Weapon
