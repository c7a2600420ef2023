/*
 * Carries an entity through hits, death and revival. A hit is recorded, announced, taken from the
 * health and, once none is left, turned into a death that is passed on to the entity manager and
 * the quests. Reviving fills the health and registers the entity again.
 */
#include "game/character/hit_entity.h"

#include "game/core/pool/pool_manager.h"
#include "game/npc_weapons/entity_manager.h"
#include "game/world/quests/quest_events.h"

namespace KavoGame::Character::CharacterController {

using namespace engine;
using Extras::EntityManager;

bool HitEntity::IsInPool() const {
    return static_cast<bool>(Self().GetInParents<GlobalComponent::PoolManager>());
}

void HitEntity::Initialization() {
    Health.Setup();
    EntityManager::Instance().Register(*this);
}

void HitEntity::Revive() {
    Health.Setup();
    Dead = false;
    EntityManager::Instance().Register(*this);
}

void HitEntity::Resurrect() {
    if (!Dead) return;
    Revive();
    // Raised last, so listeners find it alive with full health.
    ResurrectedEvent();
}

void HitEntity::Die() {
    // Twice the current health is more than enough, but an immortal entity survives this as well.
    OnHit(DamageType::Instant, nullptr, 2.f * Health.Current, kZero, kZero);
}

void HitEntity::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector) {
    if (Dead) return;
    // Recorded before any event, so listeners can read the details of this hit.
    LastHitVector = hitVector;
    LastDamage = damage;
    LastHitOwner = owner;
    LastDamageType = damageType;

    DamageEvent(damage, owner);
    if (!Immortal) {
        Health.Change(-damage);
        HitEvent();
        if (Health.Current <= 0.f) OnDie();
    }
    SpecifficEffect(hitPos);
}

bool HitEntity::OnHealthPickUp(float hp) {
    if (Dead || Health.Current >= Health.Max) return false;
    Health.Change(hp);
    return true;
}

void HitEntity::OnDie() {
    // Set before anything is announced, so a hit dealt by a listener is ignored and cannot cause a
    // second death.
    Dead = true;
    EntityManager::Instance().OnDeath(*this);
    DiedEvent();
    GlobalComponent::Qwest::Events().NpcKilledEvent(Self().Position(), Faction);
}

}  // namespace KavoGame::Character::CharacterController
