#include "game/vehicles_traffic/traffic/traffic_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/physics/queries.h"
#include "engine/render/line_renderer.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/sector_manager.h"
#include "game/core/transform_utils.h"

namespace KavoGame::Traffic {
namespace {

using namespace engine;
using GlobalComponent::PoolManager;
using GlobalComponent::SectorManager;

RoadMap ReadMap(const std::optional<BakedMap>& baked, std::string_view complaint) {
    if (baked) return RoadMap{*baked};
    log::Error("{}", complaint);
    return {};
}

/// Offers each item once, round from a random one, until `isEnough` says so.
bool VisitFromRandom(const auto& items, auto isEnough) {
    if (items.empty()) return false;
    const auto first = static_cast<std::size_t>(Random().Range(0, static_cast<int>(items.size())));
    for (std::size_t i = 0; i < items.size(); ++i) {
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
    if (!instance) instance = this;
    roads = ReadMap(SerializedMapForVehicle, "Missing SerializedMapForVehicle");
    sidewalks = ReadMap(SerializedMapForPedestrian, "Missing SerializedMapForPedestrian");
    PrepareWalkers();
    PrepareCars();

    if (!DebugShowLines) return;
    ShowLanes(roads, &TrafficManager::CalcTargetPoint);
    ShowLanes(sidewalks, &TrafficManager::CalcTargetSidewalkPoint);
}

void TrafficManager::ShowLanes(const RoadMap& map, LaneGetter laneOf) {
    constexpr Color kBlue{0.f, 0.f, 1.f, 1.f};
    Object& lanes = Self().AddChild("Lanes");
    for (const Ref<RoadPoint> point : map.Points()) {
        for (const std::optional<RoadLink>& link : point->RoadLinks) {
            for (int line = 1; line <= point->LineCount; ++line) {
                const auto [start, end] = (this->*laneOf)({point, link->Link, line});
                lanes.Add<LineRenderer>(RibbonStyle{.startColor = kBlue, .endColor = kBlue}).points = {start, end};
            }
        }
    }
}

void TrafficManager::ChangeTrafficDensity(float value) {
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
    RoadPoint& next = here.Neighbour(route.fromPoint == here.Neighbour(slot) ? slot + 1 : slot);

    const bool drawsLane = here.LineCount < next.LineCount || here.LinkCount() != 2;
    route = {here, next, drawsLane ? Random().Range(1, next.LineCount + 1) : std::min(route.line, next.LineCount)};
}

// Spawning

void TrafficManager::TopUp() {
    SpawnPass(MaxCountVehicles - currentVehicleCount, roads, &TrafficManager::SpawnCar);
    SpawnPass(MaxCountPedestrians - currentPedestrianCount, sidewalks, &TrafficManager::SpawnWalker);
}

void TrafficManager::SpawnPass(int count, const RoadMap& map, Spawner spawn) {
    if (count <= 0) return;
    SectorManager& sectors = SectorManager::Instance();
    const Vec3 camera = sectors.DynamicWorldCenter();
    // A copy, in case a spawn moves the centre.
    sectors.GetAllActiveSectors(spawnSectors);
    VisitFromRandom(spawnSectors, [&](int sector) {
        return VisitFromRandom(map.PointsIn(sector), [&](Ref<RoadPoint> point) {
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
    if (point.LineCount <= 0) return {};
    const int firstLine = Random().Range(0, point.LineCount);
    for (int i = 0; i < point.LineCount; ++i) {
        const Route route{point, next, (firstLine + i) % point.LineCount + 1};
        const Vec3 start = (this->*laneOf)(route).startLine;
        if (physics::CollidersInSphere(start, clearance, CollisionDetectionLayes).empty()) return route;
    }
    return {};
}

bool TrafficManager::KeepAllOrNone(std::initializer_list<Ref<Object>> taken) {
    if (std::ranges::count(taken, Ref<Object>{}) == 0) return true;
    for (const Ref<Object> object : taken) PoolManager::Instance()->ReturnToPool(object);
    return false;
}

void TrafficManager::PutOnLane(Object& mover, const Lane& lane) {
    mover.SetPositionAndRotation(lane.startLine, LookRotation(lane.Direction())).SetParent(Self());
}

void TrafficManager::Carry(Object& carrier, Object& passenger) {
    GlobalComponent::Utils::Mount(passenger, carrier);
    PoolManager::Instance()->AddBeforeReturnEvent(carrier, {passenger, [&passenger](Object& leaving) {
                                                                if (passenger.Parent() == leaving)
                                                                    PoolManager::Instance()->ReturnToPool(passenger);
                                                            }});
}

}  // namespace KavoGame::Traffic
