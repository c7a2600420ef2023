#pragma once

#include <optional>

#include "engine/scene/layers.h"
#include "engine/scene/object.h"
#include "game/core/slow_update_proc.h"
#include "game/vehicles_traffic/roads/lanes.h"
#include "game/vehicles_traffic/roads/road_map.h"
#include "game/vehicles_traffic/traffic/walker_tables.h"

namespace KavoGame::Vehicle {
class Autopilot;
class DrivableVehicle;
}  // namespace KavoGame::Vehicle

namespace KavoGame::Traffic {

class TrafficDriver;
class TrafficPedestrtian;
class VehicleDriversWeight;

/// Keeps the streets around the camera busy. Every two seconds it tops up cars and walkers to their caps, in the active
/// sectors but out of the camera's surroundings. Each leaves the count as its driver or walker goes back to the pool.
class TrafficManager final : public engine::Component {
public:
    /// Metres: the longest link of a baked graph.
    static constexpr float NodesMaxDistance = 50.f;
    /// Metres above the road at which the lanes of cars lie.
    static constexpr float LinePointUpShift = 0.5f;

    /// Throws when the scene has none.
    static TrafficManager& Instance();
    /// Empty then.
    static engine::Ref<TrafficManager> OfScene() { return instance; }

    std::optional<BakedMap> SerializedMapForVehicle;
    std::optional<BakedMap> SerializedMapForPedestrian;
    /// The widths of the lanes, in metres.
    float RoadLineSize = 3.f;
    float SideWalkLineSize = 0.3f;
    /// What keeps a place from being spawned at.
    engine::LayerMask CollisionDetectionLayes;
    /// Draws all lanes, and logs the walker tables that were blended.
    bool DebugShowLines = false;

    engine::Template TrafficPedestrtianPrefab;
    engine::Template TrafficDriverPrefab;
    engine::Template AutopilotPrefab;
    /// The models of cars. A new car is a police car while the player's standing with the police calls for more.
    std::vector<engine::Template> VehiclesPrefab;
    std::vector<engine::Template> CopVehiclesPrefab;
    engine::Ref<Traffic::VehicleDriversWeight> VehicleDriversWeight;

    int MaxCountVehicles = 0;
    int MaxCountPedestrians = 0;
    /// Sets both caps.
    void ChangeTrafficDensity(float value);

    /// Civil and police cars together.
    int CurrentVehicleCount() const { return currentVehicleCount; }
    /// The police slots that are taken: by cars, and by officers who have left theirs.
    int CurrentCopsVehicleCount() const { return currentCopsVehicleCount; }
    int CurrentPedestrianCount() const { return currentPedestrianCount; }

    Lane CalcTargetPoint(const Route& route) const;
    Lane CalcTargetSidewalkPoint(const Route& route) const;
    /// Moves on by one link, at random, and back only at a dead end. A junction or a wider road draws a new lane.
    static void GetNextRoute(Route& route);

    /// Its pedestrian has other worries now, and no longer counts.
    void TrafficPedestrtianAttacked(TrafficPedestrtian& pedestrtian);
    /// The driver is not needed: the car takes it back with it.
    void TrafficVehicleOutOfRange(Vehicle::DrivableVehicle& vehicle, TrafficDriver& trafficDriver);
    void FreeCopVehicleSlot() { --currentCopsVehicleCount; }

private:
    using LaneGetter = Lane (TrafficManager::*)(const Route&) const;
    /// Says whether it has spawned something.
    using Spawner = bool (TrafficManager::*)(RoadPoint&);

    void OnCreate() override;
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

    /// Reads a graph, or logs `complaint` without one, and files its points.
    void ReadGraph(const std::optional<BakedMap>& baked, std::string_view complaint, RoadMap& graph, RoadPoints& list,
                   SectorPoints& sectors);
    /// In blue, with a ball half a lane wide at each end.
    void ShowLanes(const RoadPoints& points, LaneGetter laneOf, float laneWidth);
    void TopUp();
    void SpawnPass(int count, const SectorPoints& points, Spawner spawn);
    /// Where a mover spawned at `point` is bound for: its only neighbour, or a random one. Null without links.
    static RoadPoint* ChooseDestination(RoadPoint& point);
    /// Towards `next`, in a lane whose start has `clearance` metres of room.
    std::optional<Route> FindFreeRoute(RoadPoint& point, RoadPoint& next, LaneGetter laneOf, float clearance) const;
    /// Of what was just taken from the pool: if one is missing, the others go back.
    static bool KeepAllOrNone(std::initializer_list<engine::Ref<engine::Object>> taken);
    /// Below the manager, at the world's origin and facing along it.
    void TakeIn(engine::Object& mover);
    static void PutOnLane(engine::Object& mover, const Lane& lane);
    /// Puts one pooled object below another, with which it goes back to the pool unless it has left by then.
    static void Carry(engine::Object& carrier, engine::Object& passenger);

    void PrepareCars();
    bool SpawnCar(RoadPoint& point);
    void OnAutopilotReturned(engine::Object& object);

    void PrepareWalkers();
    bool SpawnWalker(RoadPoint& point);
    void OnWalkerReturned(engine::Object& object);

    static inline engine::Ref<TrafficManager> instance;

    // The graphs, which own their points
    RoadMap roads;
    RoadMap sidewalks;
    RoadPoints listRoadPoints;
    RoadPoints listPointsSidewalk;
    SectorPoints sectorToRoadPoints;
    SectorPoints sectorToSidewalkPoints;
    WalkerTables sectorToPedestrianDestribution;
    /// The markers below it that say who walks where.
    std::vector<engine::Ref<CivilianWeightObject>> civilianWeightObjects;
    GlobalComponent::SlowUpdateProc slowUpdateProc{[this] { TopUp(); }, 2.f};
    int currentVehicleCount = 0;
    int currentCopsVehicleCount = 0;
    int maxCopsVehicle = 0;  // the police cap last drawn from the player's standing
    int currentPedestrianCount = 0;
    std::vector<int> spawnSectors;  // kept between passes, so that topping up allocates nothing
};

}  // namespace KavoGame::Traffic
