/*
 * Fills the sidewalks with pedestrians whose kind depends on the sector. PrepareWalkers gathers
 * the markers below the manager, registers their prefabs and builds the tables by sector that
 * SpawnWalker draws from. A walker is a pair of pooled objects, the person and a guide that leads
 * it, and the count follows the guide: it falls when the guide returns, whatever becomes of the
 * person.
 */
#include "engine/base/log.h"
#include "game/character/factions/factions_manager.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/sector_manager.h"
#include "game/npc_weapons/people/dummy_npc.h"
#include "game/vehicles_traffic/traffic/traffic_manager.h"
#include "game/vehicles_traffic/traffic/traffic_pedestrtian.h"

namespace KavoGame::Traffic {
namespace {

using namespace engine;
using namespace Character::CharacterController;
using Enemy::DummyNPC;
using GlobalComponent::PoolManager;

constexpr float kWalkerClearance = 2.f;  // metres

bool IsPedestrian(const Template& prefab) {
    // The test for an empty template comes first, so Prototype() is not asked of one.
    return prefab && prefab.Prototype().Get<DummyNPC>();
}

void PreparePools(const CivilianWeightObject& marker) {
    for (const PrefabDistribution::Chance& chance : marker.Distribution.Chances) {
        if (IsPedestrian(chance.Prefab)) {
            PoolManager::Instance()->InitPoolingPrefab(chance.Prefab);
        } else {
            // The entry is logged but stays in the marker's table, so SpawnWalker can still draw
            // it and tests its pick again.
            log::Error("Weight object '{0}' contains not suitable prefab = {1}", marker.Self().Name(),
                       chance.Prefab.Name());
        }
    }
}

/// It keeps its walker, and so its place under the cap.
void SetOnPlayerIfHostile(DummyNPC& pedestrian) {
    if (FactionsManager::Instance().GetPlayerRelations(pedestrian.GetNpcFaction()) != Relations::Hostile) return;
    pedestrian.InitSmartNpc(false, nullptr, false);
    if (const Ref<Object> armed = pedestrian.GetSmartNpcInstant())
        armed->Get<NPC>()->AddTarget(Character::PlayerInteractionsManager::ScenePlayer());
}

}  // namespace

void TrafficManager::PrepareWalkers() {
    civilianWeightObjects = Self().GetAllInChildren<CivilianWeightObject>();
    for (const Ref<CivilianWeightObject> marker : civilianWeightObjects) PreparePools(*marker);
    sectorToPedestrianDestribution = BuildWalkerTables(civilianWeightObjects, sectorToSidewalkPoints, DebugShowLines);
}

bool TrafficManager::SpawnWalker(RoadPoint& point) {
    RoadPoint* const next = ChooseDestination(point);
    if (!next) return false;
    const std::optional<Route> route =
        FindFreeRoute(point, *next, &TrafficManager::CalcTargetSidewalkPoint, kWalkerClearance);
    if (!route) return false;
    const int sector = GlobalComponent::SectorManager::Instance().GetSector(point.Point);
    const Template prefab = sectorToPedestrianDestribution[sector].GetRandomPrefab();
    // Checked before the pool is touched, so a bad pick costs just this attempt.
    if (!IsPedestrian(prefab)) return false;

    PoolManager& pool = *PoolManager::Instance();
    const Ref<Object> person = pool.GetFromPool(prefab);
    if (!person) return false;
    TakeIn(*person);
    const Ref<Object> guide = pool.GetFromPool(TrafficPedestrtianPrefab);
    if (!KeepAllOrNone({person, guide})) return false;
    Carry(*person, *guide);
    PutOnLane(*person, CalcTargetSidewalkPoint(*route));
    DummyNPC& pedestrian = *person->Get<DummyNPC>();
    guide->Get<TrafficPedestrtian>()->Init(pedestrian, *person, *route->fromPoint, *route->toPoint, route->line);
    // Counted after the last exit that fails, so no failure path has to take it back.
    ++currentPedestrianCount;
    pool.AddBeforeReturnEvent(guide, {*this, &TrafficManager::OnWalkerReturned});
    SetOnPlayerIfHostile(pedestrian);
    return true;
}

void TrafficManager::OnWalkerReturned(Object& object) {
    object.Get<TrafficPedestrtian>()->DeInit();
    --currentPedestrianCount;
}

// Just the guide goes back, which ends its control through OnWalkerReturned and frees a place
// under the cap; the person is not returned here.
void TrafficManager::TrafficPedestrtianAttacked(TrafficPedestrtian& pedestrtian) {
    PoolManager::Instance()->ReturnToPool(pedestrtian);
}

}  // namespace KavoGame::Traffic
