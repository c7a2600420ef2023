/*
 * Loads the road graphs for cars and walkers, keeps the number of both topped up and works out the
 * routes that they follow. TopUp turns the room below each cap into a SpawnPass, which goes
 * through the active sectors and their points from random starts and offers each point that is far
 * enough from the centre to a spawner. Cars and walkers share the same passes and route helpers,
 * and differ in the spawner and lane getter handed in as member pointers. The graphs have to be
 * read first, since the passes find their points through the sector lists filled from them.
 */
#include "game/vehicles_traffic/traffic/traffic_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/physics/queries.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/sector_manager.h"
#include "game/core/transform_utils.h"

namespace KavoGame::Traffic {
namespace {

using namespace engine;
using GlobalComponent::PoolManager;
using GlobalComponent::SectorManager;

/// Offers each item once, round from a random one, until `isEnough` says so.
bool VisitFromRandom(const auto& items, auto isEnough) {
    // Also keeps the modulus below from dividing by zero.
    if (items.empty()) return false;
    const auto first = static_cast<std::size_t>(Random().Range(0, static_cast<int>(items.size())));
    for (std::size_t i = 0; i < items.size(); ++i) {
        // With four items and a first index of 2, the order is 2, 3, 0, 1.
        if (isEnough(items[(first + i) % items.size()])) return true;
    }
    return false;
}

}  // namespace

TrafficManager& TrafficManager::Instance() {
    if (!instance) throw std::logic_error("TrafficManager is not initialized");
    return *instance;
}

void TrafficManager::OnCreate() {
    // A manager created while another is registered does not take its place.
    if (!instance) instance = this;
    ReadGraph(SerializedMapForVehicle, "Missing SerializedMapForVehicle", roads, listRoadPoints, sectorToRoadPoints);
    ReadGraph(SerializedMapForPedestrian, "Missing SerializedMapForPedestrian", sidewalks, listPointsSidewalk,
              sectorToSidewalkPoints);
    PrepareWalkers();
    PrepareCars();

    if (!DebugShowLines) return;
    ShowLanes(listRoadPoints, &TrafficManager::CalcTargetPoint, RoadLineSize);
    ShowLanes(listPointsSidewalk, &TrafficManager::CalcTargetSidewalkPoint, SideWalkLineSize);
}

void TrafficManager::ReadGraph(const std::optional<BakedMap>& baked, std::string_view complaint, RoadMap& graph,
                               RoadPoints& list, SectorPoints& sectors) {
    // Without a baked map the lists stay empty, so the passes find no points there and spawn
    // nothing.
    if (!baked) {
        log::Error("{}", complaint);
        return;
    }
    // Stored in its final place before filing, because the lists refer to points that the graph
    // owns.
    graph = RoadMap{*baked};
    FileBySector(graph.Points(), list, sectors);
}

void TrafficManager::ShowLanes(const RoadPoints& points, LaneGetter laneOf, float laneWidth) {
    constexpr Color kBlue{0.f, 0.f, 1.f, 1.f};
    Object& lanes = Self().AddChild("Lanes");
    const Asset<Material> blue = MakeMaterial({.name = "Diffuse", .color = kBlue});
    const auto mark = [&](Vec3 end) {
        lanes.AddChild("LaneEnd", end).SetLocalScale(kOne * laneWidth).Add<MeshRenderer>(primitives::Sphere(), blue);
    };
    for (const Ref<RoadPoint> point : points) {
        for (const std::optional<RoadLink>& link : point->RoadLinks) {
            for (int line = 1; line <= point->LineCount; ++line) {
                const auto [start, end] = (this->*laneOf)({point, link->Link, line});
                lanes.Add<LineRenderer>(RibbonStyle{.startColor = kBlue, .endColor = kBlue}).points = {start, end};
                mark(start);
                mark(end);
            }
        }
    }
}

void TrafficManager::ChangeTrafficDensity(float value) {
    // The fraction is cut off, so 12.9 gives 12. Lowering the caps removes nobody: the passes
    // merely pause until enough movers have gone back.
    MaxCountVehicles = MaxCountPedestrians = static_cast<int>(value);
}

// Routes

Lane TrafficManager::CalcTargetPoint(const Route& route) const {
    return LaneOf(route, {.width = RoadLineSize, .junctionStep = 2.f * RoadLineSize, .height = LinePointUpShift});
}

Lane TrafficManager::CalcTargetSidewalkPoint(const Route& route) const {
    return LaneOf(route, {.width = SideWalkLineSize, .junctionStep = SideWalkLineSize});
}

void TrafficManager::GetNextRoute(Route& route) {
    RoadPoint& here = *route.toPoint;
    const int slot = Random().Range(0, here.LinkCount());
    // When the draw hits the point it came from, the next slot is taken instead. That index can
    // equal the link count, so Neighbour has to accept it.
    RoadPoint& next = here.Neighbour(route.fromPoint == here.Neighbour(slot) ? slot + 1 : slot);

    const bool drawsLane = here.LineCount < next.LineCount || here.LinkCount() != 2;
    // Where a road merely runs on through a point with two links, the lane is kept, but cut to
    // what the next point has: lane 3 becomes 2 on entering two lanes.
    route = {here, next, drawsLane ? Random().Range(1, next.LineCount + 1) : std::min(route.line, next.LineCount)};
}

// Spawning

void TrafficManager::TopUp() {
    SpawnPass(MaxCountVehicles - currentVehicleCount, sectorToRoadPoints, &TrafficManager::SpawnCar);
    SpawnPass(MaxCountPedestrians - currentPedestrianCount, sectorToSidewalkPoints, &TrafficManager::SpawnWalker);
}

void TrafficManager::SpawnPass(int count, const SectorPoints& points, Spawner spawn) {
    // The visit below stops when count is exactly zero, so a negative count, left by a lowered
    // cap, must not get that far.
    if (count <= 0) return;
    SectorManager& sectors = SectorManager::Instance();
    const Vec3 camera = sectors.DynamicWorldCenter();
    // A copy, in case a spawn moves the centre.
    sectors.GetAllActiveSectors(spawnSectors);
    VisitFromRandom(spawnSectors, [&](int sector) {
        const RoadPoints* const here = points.Find(sector);
        return here && VisitFromRandom(*here, [&](Ref<RoadPoint> point) {
                   // The distance is tested first, so no spawn is attempted close to the centre. A
                   // failed spawn leaves count as it is and the visit goes on; what is still
                   // lacking at the end waits for the next pass.
                   if (Distance(point->Point, camera) > sectors.DynamicSectorSize() && (this->*spawn)(*point)) --count;
                   return count == 0;
               });
    });
}

RoadPoint* TrafficManager::ChooseDestination(RoadPoint& point) {
    if (point.LinkCount() == 0) return nullptr;
    return &point.Neighbour(point.LinkCount() < 2 ? 0 : Random().Range(0, point.LinkCount()));
}

std::optional<Route> TrafficManager::FindFreeRoute(RoadPoint& point, RoadPoint& next, LaneGetter laneOf,
                                                   float clearance) const {
    // A point without lanes offers nothing to draw from, and the modulus below needs a positive
    // count.
    if (point.LineCount <= 0) return {};
    const int firstLine = Random().Range(0, point.LineCount);
    for (int i = 0; i < point.LineCount; ++i) {
        // Lanes are numbered from 1: with three lanes and a first draw of 2, the order is 3, 1, 2.
        const Route route{point, next, (firstLine + i) % point.LineCount + 1};
        const Vec3 start = (this->*laneOf)(route).startLine;
        if (physics::CollidersInSphere(start, clearance, CollisionDetectionLayes).empty()) return route;
    }
    return {};
}

bool TrafficManager::KeepAllOrNone(std::initializer_list<Ref<Object>> taken) {
    // After a false the caller can simply give up, since what was taken has been handed back here.
    if (std::ranges::count(taken, Ref<Object>{}) == 0) return true;
    for (const Ref<Object> object : taken) PoolManager::Instance()->ReturnToPool(object);
    return false;
}

void TrafficManager::TakeIn(Object& mover) {
    mover.SetPositionAndRotation(kZero, kNoRotation).SetParent(Self());
}

void TrafficManager::PutOnLane(Object& mover, const Lane& lane) {
    mover.SetPositionAndRotation(lane.startLine, LookRotation(lane.Direction()));
}

void TrafficManager::Carry(Object& carrier, Object& passenger) {
    GlobalComponent::Utils::Mount(passenger, carrier);
    // The passenger is captured by reference, so it has to exist until the carrier goes back.
    PoolManager::Instance()->AddBeforeReturnEvent(carrier, {passenger, [&passenger](Object& leaving) {
                                                                // Asked when the carrier leaves, not when it is
                                                                // loaded: a passenger that has been given another
                                                                // parent by then is not pulled into the pool with
                                                                // it.
                                                                if (passenger.Parent() == leaving)
                                                                    PoolManager::Instance()->ReturnToPool(passenger);
                                                            }});
}

}  // namespace KavoGame::Traffic
