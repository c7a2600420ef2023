/*
 * Passes hits on the head to the body it currently serves, with the damage multiplied. Init may be
 * called again to point it at another body.
 */
#include "game/npc_weapons/people/head_damage_reciever.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace KavoGame::Enemy {

using namespace engine;

void HeadDamageReciever::Init(HitEntity& hitEntity, float colliderRadius) {
    if (const Ref<SphereCollider> sphere = Self().Get<SphereCollider>()) {
        sphere->SetRadius(colliderRadius);
        sphere->SetTrigger(true);
    }
    mainStatus = hitEntity;
    Faction = hitEntity.Faction;
}

void HeadDamageReciever::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector) {
    // With the body gone or disabled the hit is dropped.
    if (mainStatus && mainStatus->IsEnabled())
        mainStatus->OnHit(damageType, owner, damage * HeadDamageMultiplier, hitPos, hitVector);
}

}  // namespace KavoGame::Enemy
