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
    if (!controlledObject) return;
    controlledObject->SetParent(Self().Parent());
    controlledObject->SetActive(true);
}

void ObjectRespawner::Respawn() {
    PoolManager& pool = *PoolManager::Instance();
    controlledObject = pool.GetFromPool(ObjectTemplate);
    // The pool has given all it may, as after a long fight full of drops: nothing comes, instead of a crash.
    if (!controlledObject) return;
    controlledObject->SetActive(false).SetPositionAndRotation(Self().Position(), Self().Rotation()).SetActive(true);
    if (ObjectType == RespawnedObjectType::Pickup) {
        controlledPickup = controlledObject->Get<PickUp>();
    } else {
        controlledEntity = controlledObject->GetInChildren<HitEntity>(Search::InactiveToo);
        if (const Ref<NPC> guard = controlledObject->Get<NPC>(); guard && SpawnGuardNpc) guard->IsAggessive = true;
    }
    pool.AddBeforeReturnEvent(controlledObject, {*this, [this](Object&) {
                                                     if (WasLost()) lostControllTime = time::Now();
                                                     controlledObject = nullptr;
                                                 }});
}

bool ObjectRespawner::WasLost() const {
    if (ObjectType == RespawnedObjectType::Pickup) return PickUpManager::Instance().PickupWasTaked(controlledPickup);
    // Without the health, a pedestrian killed as its armed NPC would be back at once, as it never died itself.
    return Character::Extras::EntityManager::Instance().EntityWasKilled(controlledEntity) ||
           controlledEntity->Health.Current <= 0.f;
}

}  // namespace KavoGame::GlobalComponent
