/*
 * Works out which pedestrians each sector draws from, in two passes. The markers first spread
 * their tables around them, and then the sidewalk sectors that are still without a table get a mix
 * of the nearest markers. The first pass must be complete before the second, which takes a missing
 * table to mean that no marker reaches the sector.
 */
#include "game/vehicles_traffic/traffic/walker_tables.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "game/core/sector_manager.h"
#include "game/vehicles_traffic/roads/road_map.h"

namespace KavoGame::Traffic {
namespace {

using namespace engine;
using GlobalComponent::SectorManager;
using Markers = std::span<const Ref<CivilianWeightObject>>;

constexpr std::size_t kBlendedMarkers = 3;

int SectorOf(const CivilianWeightObject& marker) {
    return SectorManager::Instance().GetSector(marker.Self().Position());
}

void Spread(const CivilianWeightObject& marker, const SectorPoints& sidewalks, WalkerTables& tables) {
    const int home = SectorOf(marker);
    // Does not replace a table that an earlier marker left here, so the order of the markers
    // matters.
    if (!tables.Contains(home)) tables[home] = marker.Distribution;
    for (const int sector : SectorManager::Instance().GetAroundSectors(home)) {
        if (!sidewalks.Contains(sector)) continue;
        const PrefabDistribution* known = tables.Find(sector);
        // A third marker is averaged with the mix of the first two, not with each of them.
        tables[sector] = known ? PrefabDistribution::AverageDistribution(std::array{*known, marker.Distribution})
                               : marker.Distribution;
    }
}

PrefabDistribution BlendNearest(Markers markers, int sector) {
    std::vector<PrefabDistribution::AtDistance> nearest;
    std::vector<float> distances;
    for (const Ref<CivilianWeightObject> marker : markers) {
        distances.push_back(SectorManager::Instance().DistanceInSectors(sector, SectorOf(*marker)));
        nearest.push_back({&marker->Distribution, distances.back()});
    }
    if (markers.size() > kBlendedMarkers) {
        // Sorting just the distances is enough, as each entry carries its own. The limit is the
        // third smallest, and ties with it stay: from 1, 2, 2, 2 and 5 the limit is 2 and four
        // markers remain.
        std::ranges::sort(distances);
        std::erase_if(nearest, [&](const auto& entry) { return entry.distance > distances[kBlendedMarkers - 1]; });
    }
    return PrefabDistribution::AverageDistanceDistribution(nearest);
}

}  // namespace

WalkerTables BuildWalkerTables(Markers markers, const SectorPoints& sidewalks, bool logBlends) {
    WalkerTables tables;
    for (const Ref<CivilianWeightObject> marker : markers) Spread(*marker, sidewalks, tables);
    for (const auto& [sector, points] : sidewalks) {
        if (tables.Contains(sector)) continue;
        tables[sector] = BlendNearest(markers, sector);
        if (logBlends) log::Info("Sector #{0}\n{1}", sector, tables[sector].GetStatusForLog());
    }
    return tables;
}

}  // namespace KavoGame::Traffic
