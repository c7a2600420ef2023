/*
 * Keeps track of who is alive and who was killed, and answers searches by distance. `Register` and
 * `OnDeath` move an entity between the two lists, and the searches and alarms draw on the living.
 * An alarm passes through a limit per disturber, then gathers the humans in range and tells those
 * who are not its friends. Entities come from a pool and are used again, so records about them
 * have to be cleared when they go back.
 */
#include "game/npc_weapons/entity_manager.h"

#include "engine/base/per_run.h"
#include "engine/scene/time.h"
#include "game/character/factions/factions_manager.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/npc_weapons/ragdolls/ragdoll_status.h"
#include "game/npc_weapons/ragdolls/ragdoll_wake_uper.h"
#include "game/vehicles_traffic/vehicles/vehicle_status.h"

namespace KavoGame::Character::Extras {
namespace {

using namespace engine;
using CharacterController::Faction;
using CharacterController::FactionsManager;
using CharacterController::HitEntity;
using CharacterController::Relations;
using GlobalComponent::PoolManager;

bool AreFriends(const HitEntity& one, const HitEntity& other) {
    return FactionsManager::Instance().GetRelations(one.Faction, other.Faction) == Relations::Friendly;
}

bool IsActiveWithin(const HitEntity& entity, Vec3 point, float radius) {
    return entity.Self().IsActiveItself() && Distance(entity.Self().Position(), point) <= radius;
}

}  // namespace

EntityManager& EntityManager::Instance() {
    static PerRun<EntityManager> instance;
    return *instance;
}

// An entity that comes back to life may still be listed as killed, so it is taken off that list.
// `OnDeath` does the reverse.
void EntityManager::Register(HitEntity& enemy) {
    enemies.Add(enemy);
    killedEntities.Remove(enemy);
}

void EntityManager::OnDeath(HitEntity& enemy) {
    const Ref<CharacterController::Player> player = PlayerInteractionsManager::ScenePlayer();
    // Experience goes to the scene's player alone, and only for landing the last hit on someone
    // who is not a friend.
    if (player && enemy.LastHitOwner == Ref<HitEntity>{player} && !AreFriends(*player, enemy))
        player->stats.AddExperience(enemy.ExperienceForAKill);
    killedEntities.Add(enemy);
    enemies.Remove(enemy);
}

// The first human among the players who is not remote, or null when there is none.
Ref<EntityManager::Human> EntityManager::Player() const {
    for (HitEntity& entity : players.Existing()) {
        if (Human* human = entity.As<Human>(); human && !human->Remote()) return human;
    }
    return nullptr;
}

std::vector<Ref<EntityManager::Human>> EntityManager::FindAllClosestHumans(Vec3 aroundPosition, float radius) const {
    std::vector<Ref<Human>> found;
    AddClosestHumans(aroundPosition, radius, found);
    return found;
}

// Adds to `found` without clearing or sorting it: everyone in range, in list order, except
// inactive humans and those of the player's faction.
void EntityManager::AddClosestHumans(Vec3 aroundPosition, float radius, std::vector<Ref<Human>>& found) const {
    for (HitEntity& entity : enemies.Existing()) {
        Human* const human = entity.As<Human>();
        if (human && human->Faction != Faction::Player && IsActiveWithin(*human, aroundPosition, radius))
            found.emplace_back(human);
    }
}

Ref<HitEntity> EntityManager::Find(Vec3 pos, float radius, Symbol ignoreTag) const {
    Ref<HitEntity> nearest;
    // The limit shrinks with each find. With a radius of 10 it starts at 100; an entity 8 m away
    // lowers it to 64, and one at 9 m (81) is then passed over. One at exactly 10 m is not found.
    float least = Square(radius);
    for (HitEntity& entity : enemies.Existing()) {
        const float distanceSquared = DistanceSquared(entity.Self().Position(), pos);
        if (distanceSquared >= least || entity.Self().Tag() == ignoreTag) continue;
        least = distanceSquared;
        nearest = entity;
    }
    return nearest;
}

void EntityManager::SingleAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim) {
    if (const Ref<Human> human = victim.As<Human>(); human && disturber) human->OnHitAlarm(*disturber);
}

void EntityManager::OverallAlarm(HitEntity& disturber, Vec3 position, float range) {
    if (!TakeTurnToAlarm(disturber)) return;
    // Every shot alarms, so the list keeps its memory. An alarm that raises another one meets an empty list, and
    // makes its own.
    std::vector<Ref<Human>> alarmed = std::move(alarmedHumans);
    alarmed.clear();
    AddClosestHumans(position, range, alarmed);
    for (const Ref<Human> human : alarmed) {
        if (human.Pointer() != &disturber && !AreFriends(disturber, *human)) human->OnHitAlarm(disturber);
    }
    alarmedHumans = std::move(alarmed);
    // The entry is looked up afresh, as alarms raised in the loop may have changed the map.
    // Refused calls never get here, so they do not prolong the wait: shots at 0, 1 and 2.1 s alarm
    // at 0 and 2.1.
    overallCallers[Ref{disturber}] = time::Now();
}

bool EntityManager::TakeTurnToAlarm(HitEntity& disturber) {
    const auto [entry, isNew] = overallCallers.try_emplace(disturber, time::Now() - CallOverallReloadTime);
    // Registered once for each entry, not at each alarm. The event erases the entry, so a pooled
    // object that is used again counts as a new disturber.
    if (isNew) {
        PoolManager::Instance()->AddBeforeReturnEvent(
            disturber, [caller = Ref{disturber}](Object&) { Instance().overallCallers.erase(caller); });
    }
    // The stamp of a new disturber is 2 s old, so its first alarm passes however the sum rounds.
    return isNew || time::Now() >= entry->second + CallOverallReloadTime;
}

// The reference is taken by value because the coroutine outlives the call that started it.
Routine EntityManager::DeInitRagdoll(Ref<Enemy::RagdollStatus> ragdoll) {
    constexpr float kDelay = 0.2f;  // seconds
    co_await Seconds(kDelay);
    ragdoll->Self().Get<Enemy::RagdollWakeUper>()->DeInitRagdoll(true, true);
}

void EntityManager::ReturnToPoolAllEnemiesAroundPoint(Vec3 point, float radius) {
    std::vector<Ref<Object>> leaving;  // first, because a return may register or kill others
    for (HitEntity& entity : enemies.Existing()) {
        if (!IsActiveWithin(entity, point, radius)) continue;
        if (entity.As<Human>()) leaving.emplace_back(entity.Self());
        // For a vehicle, the object that goes back to the pool is the parent of the one that holds
        // the status.
        if (entity.As<Vehicle::VehicleStatus>()) leaving.emplace_back(entity.Self().Parent());
    }
    for (const Ref<Object> object : leaving) PoolManager::Instance()->ReturnToPool(object);

    for (Enemy::RagdollStatus& ragdoll : livingRagdolls.Existing()) {
        if (ragdoll.Self().IsActive() && !IsActiveWithin(ragdoll, point, radius)) ragdoll.Run(DeInitRagdoll(ragdoll));
    }
}

}  // namespace KavoGame::Character::Extras
