#include "game/world/props/object_respawner.h"

#include "engine/scene/time.h"
#include "game/character/hit_entity.h"
#include "game/core/pool/pool_manager.h"
#include "game/npc_weapons/entity_manager.h"
#include "game/npc_weapons/people/npc.h"
#include "game/world/pick_ups/pick_up.h"

namespace KavoGame::GlobalComponent {

using namespace engine;
using Character::CharacterController::HitEntity;
using Character::CharacterController::NPC;
using PickUps::PickUp;
using PickUps::PickUpManager;

void ObjectRespawner::OnCreate() {
    if (Self().ChildCount() > 0) Destroy(Self().Child(0));  // it only marks the place
}

void ObjectRespawner::OnEnable() {
    if (!controlledObject && time::Now() >= lostControllTime + RespawnTime) Respawn();
}

void ObjectRespawner::Respawn() {
    PoolManager& pool = *PoolManager::Instance();
    controlledObject = pool.GetFromPool(ObjectTemplate);
    if (!controlledObject) return;
    controlledObject->SetActive(false).SetPositionAndRotation(Self().Position(), Self().Rotation()).SetActive(true);
    // Only now, and not at every enabling: without that, a pedestrian swapped for its armed NPC would be pulled out of
    // it and shown.
    controlledObject->SetParent(Self().Parent());

    if (ObjectType == RespawnedObjectType::Pickup) {
        // Without it, a pooled pick-up that was once taken would count as taken when it merely leaves.
        PickUpManager::Instance().RegisterPickup(*controlledObject->Get<PickUp>());
    } else if (const Ref<NPC> guard = controlledObject->Get<NPC>(); guard && SpawnGuardNpc) {
        guard->IsAggessive = true;
    }
    pool.AddBeforeReturnEvent(controlledObject, {*this, [this](Object&) {
                                                     if (WasLost()) lostControllTime = time::Now();
                                                     controlledObject = nullptr;
                                                 }});
}

bool ObjectRespawner::WasLost() const {
    if (ObjectType == RespawnedObjectType::Pickup)
        return PickUpManager::Instance().PickupWasTaked(controlledObject->Get<PickUp>());
    // Without the health, a pedestrian killed as its armed NPC would be back at once, as it never died itself.
    const Ref<HitEntity> entity = controlledObject->GetInChildren<HitEntity>(Search::InactiveToo);
    return Character::Extras::EntityManager::Instance().EntityWasKilled(entity) || entity->Health.Current <= 0.f;
}

}  // namespace KavoGame::GlobalComponent
