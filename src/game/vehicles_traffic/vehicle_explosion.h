#pragma once

#include <span>

#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace KavoGame::Character::CharacterController {
class HitEntity;
}

namespace KavoGame::Vehicle {

/// The pooled blast of a vehicle or a projectile. It hurts what is not behind cover, the less the further off it is.
class VehicleExplosion final : public engine::Component {
public:
    using HitEntity = Character::CharacterController::HitEntity;

    /// The damage at the edge of a calculated range.
    static constexpr float MinDamage = 20.f;
    static constexpr float MinDamageToReplaceHumanOnRagdoll = 25.f;

    /// Goes off where it stands, and returns to the pool. `ignored` objects are neither hurt nor cover.
    void Init(std::span<const engine::Ref<engine::Object>> ignored, engine::Ref<HitEntity> initiator);

    float ExplosionRange = 0.f;  ///< metres
    /// Looks for victims as far as `MinDamage` reaches, instead of within `ExplosionRange`.
    bool CalculatedExplosionRange = false;
    float ExplosionForce = 0.f;  ///< newtons, for one step
    /// The damage at one metre.
    float MaxDamage = 100.f;
    bool ChangeHumanOnRagdoll = false;
    /// What is seen and heard of it, and for how many seconds.
    engine::Template ExplosionFxPrefab;
    float ExplosionFxTime = 0.f;

private:
    void Blast(engine::Collider& collider, engine::LayerMask mask, engine::Ref<HitEntity> initiator);
    void Hurt(HitEntity& victim, engine::Collider& collider, engine::LayerMask mask, engine::Ref<HitEntity> initiator);
};

}  // namespace KavoGame::Vehicle
