/*
 * Replaces a standing human with a pooled ragdoll in the same pose and tips it over like a falling
 * pole. `KnockDown` does the swap, and `Topple` gives the bones their speed last, because it
 * depends on where the copied pose has put them.
 */
#include "game/npc_weapons/demos/ragdoll_demo.h"

#include "engine/physics/body.h"
#include "game/character/human.h"
#include "game/core/pool/pool_manager.h"
#include "game/npc_weapons/ragdolls/ragdoll_wake_uper.h"

namespace KavoGame::Character::Demo {

using namespace engine;

namespace {

constexpr float kHeadHeight = 1.7f;  // metres

void Topple(Object& ragdoll, Vec3 headVelocity) {
    const Vec3 spin = Cross(kUp, headVelocity) / kHeadHeight;
    for (const Ref<Body> bone : ragdoll.GetAllInChildren<Body>()) {
        bone->SetVelocity(Cross(spin, bone->WorldCenterOfMass() - ragdoll.Position()));
        bone->SetAngularVelocity(spin);
    }
}

}  // namespace

void RagdollDemo::KnockDown(Vec3 velocity) {
    // The swap deactivates the human, so this check keeps a second call from fetching another
    // ragdoll.
    if (!Self().IsActive()) return;
    auto& human = *Self().Get<CharacterController::Human>();
    auto& pool = *GlobalComponent::PoolManager::Instance();

    Object& ragdoll = *pool.GetFromPool(human.Ragdoll);
    human.CopyTransformRecurse(*human.rootModel, ragdoll);
    auto& wakeUper = *pool.GetFromPool<Enemy::RagdollWakeUper>(WakeUper);
    wakeUper.Self().SetParent(ragdoll, Keep::LocalPose);
    Self().SetActive(false);
    human.SetCurrentRagdoll(ragdoll);
    wakeUper.Init(Self(), human.Health.Current, human.Faction);
    Topple(ragdoll, Self().DirectionToWorld(velocity));
}

}  // namespace KavoGame::Character::Demo
