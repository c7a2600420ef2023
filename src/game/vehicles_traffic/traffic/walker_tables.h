#pragma once

#include <span>

#include "game/core/dictionary.h"
#include "game/vehicles_traffic/roads/road_map.h"
#include "game/vehicles_traffic/traffic/prefab_distribution.h"

namespace KavoGame::Traffic {

/// Who walks in which sector.
using WalkerTables = game::Dictionary<int, PrefabDistribution>;

/// A marker's table holds in its own sector and those around it, merged where they overlap. Every other sector with
/// sidewalks gets a blend of the nearest three, which `logBlends` writes to the log.
WalkerTables BuildWalkerTables(std::span<const engine::Ref<CivilianWeightObject>> markers,
                               const SectorPoints& sectorToSidewalkPoints, bool logBlends);

}  // namespace KavoGame::Traffic
