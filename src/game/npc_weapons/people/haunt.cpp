/*
 * Keeps one pedestrian walking between two ends while it is out of the pool. SlowUpdate notices
 * when the area becomes active, fetches a visitor if there is none, and turns it round at each
 * end.
 */
#include "game/npc_weapons/people/haunt.h"

#include "game/core/pool/pool_manager.h"
#include "game/core/sector_manager.h"
#include "game/npc_weapons/people/dummy_npc.h"

namespace KavoGame::Enemy {

using namespace engine;
using GlobalComponent::PoolManager;

void Haunt::SlowUpdate() {
    const Vec3 nearEnd = Self().Position();
    const bool isInActiveSector = GlobalComponent::SectorManager::Instance().IsInActiveSector(nearEnd);
    // The old state is swapped out on every call, so this holds only on entry. If the pool has
    // nobody then, the next try waits for another entry.
    if (!std::exchange(wasInActiveSector, isInActiveSector) && isInActiveSector && !visitor) BringSomebody();
    if (!visitor) return;

    if (Distance(visitor->Self().Position(), goal) <= visitor->StoppingDistance)
        goal = goal == FarEnd ? nearEnd : FarEnd;
    visitor->SetMovePoint(goal);
}

void Haunt::BringSomebody() {
    visitor = PoolManager::Instance()->GetFromPool<DummyNPC>(Pedestrian);
    if (!visitor) return;
    goal = FarEnd;
    // The target is taken at the haunt's own height, so that the visitor does not tilt.
    visitor->Self().SetPosition(Self().Position()).LookAt(WithY(goal, Self().Position().y));
    PoolManager::Instance()->AddBeforeReturnEvent(visitor, {*this, &Haunt::OnVisitorGone});
}

}  // namespace KavoGame::Enemy
