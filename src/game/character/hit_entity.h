#pragma once

#include "engine/base/event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/character/factions/faction.h"
#include "game/character/stats/character_stat.h"

namespace KavoGame::Character::CharacterController {

/// Whatever in the city has health and takes hits: people, vehicles, ragdolls. Its events are raised inside the call
/// that causes them.
class HitEntity : public engine::Component {
public:
    enum class DamageType { Instant, MeleeHit, Bullet, Explosion, Water, Collision, Energy };

    /// The damage, and who dealt it, if anyone did.
    using ApplyDamage = engine::Event<float, engine::Ref<HitEntity>>;
    using AliveStateChagedEvent = engine::Event<>;

    /// For every hit on the living, before it takes any health.
    ApplyDamage DamageEvent;
    CharacterController::Faction Faction = CharacterController::Faction::NoneFaction;
    /// Hits are recorded and announced, but take no health.
    bool Immortal = false;
    engine::Vec3 LastHitVector;
    float LastDamage = 0.f;
    engine::Ref<HitEntity> LastHitOwner;
    DamageType LastDamageType = DamageType::Instant;
    Stats::CharacterStat Health{.Name = "Health"};
    bool Dead = false;
    float ExperienceForAKill = 100.f;
    /// From its position to where shooters aim.
    engine::Vec3 NpcShootVectorOffset = engine::kUp;
    /// After a hit has taken health.
    AliveStateChagedEvent HitEvent;
    AliveStateChagedEvent DiedEvent;
    AliveStateChagedEvent ResurrectedEvent;

    bool IsDead() const { return Dead; }
    /// Whether it lies in the object pool, waiting to be taken.
    bool IsInPool() const;

    /// Fills its health and registers it. Its owner calls this; a bare entity has no health until then.
    virtual void Initialization();
    /// Does nothing to the living.
    virtual void Resurrect();
    /// Kills it with an ownerless hit.
    virtual void Die();
    /// The dead ignore hits. Negative damage heals.
    virtual void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
                       engine::Vec3 hitVector);
    /// What a hit looks like on this kind of entity. It is shown for the immortal too, and after a killing hit.
    virtual void SpecifficEffect(engine::Vec3 /*hitPos*/) {}
    /// Whether it had a use for the health.
    virtual bool OnHealthPickUp(float hp);
    /// Records the death. An override calls this first.
    virtual void OnDie();

protected:
    /// Alive, at full health, and registered.
    void Revive();
};

using DamageType = HitEntity::DamageType;

}  // namespace KavoGame::Character::CharacterController
