/*
 * Reads a baked graph back into linked points, and files points by sector. The whole graph is
 * checked before a map takes anything from it, so a map is either complete or empty.
 */
#include "game/vehicles_traffic/roads/road_map.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "engine/base/log.h"
#include "game/core/json/describe.h"
#include "game/core/json/torvel_serializier.h"
#include "game/core/sector_manager.h"

namespace KavoGame::Traffic {
namespace {

using namespace engine;

/// Throws unless every point is there, and every link leads to one of them.
game::json::GraphOf<RoadPoints> ReadSoundGraph(std::string_view text) {
    auto graph =
        GlobalComponent::TorvelSerializier::JSONDeserialize<RoadPoints>(text, {.unboundReferenceIsError = true});
    if (!graph) throw std::runtime_error("it holds no road points");

    const std::unordered_set<Ref<RoadPoint>> listed{graph->begin(), graph->end()};
    const auto leadsSomewhere = [&](const std::optional<RoadLink>& link) {
        return link && listed.contains(link->Link);
    };
    for (const Ref<RoadPoint> point : *graph) {
        // This must come before the links are read through the point. A null in the list would
        // also let links to null pass, but it is caught here at its own turn.
        if (!point) throw std::runtime_error("a point is missing");
        if (!std::ranges::all_of(point->RoadLinks, leadsSomewhere)) throw std::runtime_error("a link leads nowhere");
    }
    return graph;
}

}  // namespace

RoadMap::RoadMap(const BakedMap& baked) {
    try {
        game::json::GraphOf<RoadPoints> graph = ReadSoundGraph(baked.text);
        points = std::move(*graph);
        // The points live in this heap, so the map has to keep it as long as it keeps them.
        heap = std::move(graph.heap);
    } catch (const std::runtime_error& error) {
        log::Error("Cannot read the traffic graph {}: {}", baked.fileName, error.what());
    }
}

// Neither target is cleared first, so several maps can be filed together, and filing one twice
// lists its points twice.
void FileBySector(const RoadPoints& points, RoadPoints& list, SectorPoints& sectors) {
    for (const Ref<RoadPoint> point : points) {
        list.push_back(point);
        sectors[GlobalComponent::SectorManager::Instance().GetSector(point->Point)].push_back(point);
    }
}

}  // namespace KavoGame::Traffic
