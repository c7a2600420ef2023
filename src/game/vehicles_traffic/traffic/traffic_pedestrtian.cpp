/*
 * Leads one pedestrian from lane end to lane end. Init takes over the person and its route, OnStep
 * drives a slower update that chooses the next target, and DeInit drops it all so that the pooled
 * guide can be used again.
 */
#include "game/vehicles_traffic/traffic/traffic_pedestrtian.h"

#include "game/core/pool/pool_manager.h"
#include "game/core/sector_manager.h"
#include "game/npc_weapons/people/dummy_npc.h"
#include "game/vehicles_traffic/traffic/traffic_manager.h"

namespace KavoGame::Traffic {

using namespace engine;

void TrafficPedestrtian::Init(Enemy::DummyNPC& pedestrian, Object& pedestrianRoot, RoadPoint& fromPoint,
                              RoadPoint& toPoint, int line) {
    npc = pedestrian;
    rootTransform = pedestrianRoot;
    route = {fromPoint, toPoint, line};
    isControlled = true;
    RecalcTargetPoint();
}

void TrafficPedestrtian::DeInit() {
    npc = nullptr;
    rootTransform = nullptr;
    route = {};
    isControlled = false;
    targetPoint = kZero;
}

void TrafficPedestrtian::RecalcTargetPoint() {
    targetPoint = TrafficManager::Instance().CalcTargetSidewalkPoint(route).endLine;
    npc->SetMovePoint(targetPoint);
    stayingTime = 0.f;
}

void TrafficPedestrtian::OnStep() {
    // Without this guard the slow update would use npc and rootTransform after DeInit has cleared
    // them.
    if (IsControlled()) slowUpdateProc.ProceedOnFixedUpdate();
}

void TrafficPedestrtian::SlowUpdate() {
    const Vec3 position = rootTransform->Position();
    if (Distance(position, targetPoint) < ToPointDistance) {
        TrafficManager::GetNextRoute(route);
        RecalcTargetPoint();
    }
    // Tests the time summed up to the previous update: with steps of exactly 0.5 s, 4.0 does not
    // pass and 4.5 does. The swap keeps the lane number.
    if (stayingTime > StayTimeout) {
        std::swap(route.fromPoint, route.toPoint);
        RecalcTargetPoint();
    }
    stayingTime = npc->IsMoving() ? 0.f : stayingTime + slowUpdateProc.DeltaTime();

    // Last, so that nothing here uses npc once it is back in the pool.
    if (!GlobalComponent::SectorManager::Instance().IsInActiveSector(position))
        GlobalComponent::PoolManager::Instance()->ReturnToPool(npc);
}

}  // namespace KavoGame::Traffic
