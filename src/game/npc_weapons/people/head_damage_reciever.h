#pragma once

#include "game/character/hit_entity.h"

namespace KavoGame::Enemy {

/// The hit box of a living head, which passes hits on to its owner with more harm. Blows pass it by.
class HeadDamageReciever final : public Character::CharacterController::HitEntity {
public:
    static constexpr float HeadDamageMultiplier = 5.f;

    /// Serves `hitEntity` from now on, and makes a trigger of the sphere beside it.
    void Init(HitEntity& hitEntity, float colliderRadius);

    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector) override;

private:
    engine::Ref<HitEntity> mainStatus;
};

}  // namespace KavoGame::Enemy
