#pragma once

#include <span>
#include <string>

#include "game/core/dictionary.h"
#include "game/vehicles_traffic/roads/road_point.h"

namespace KavoGame::Traffic {

/// What `RoadMapPreprocessor` wrote, and the name under which its faults are reported.
struct BakedMap {
    std::string fileName;
    std::string text;
};

/// Points by the number of the sector where they lie. Only sectors with points are in it.
using SectorPoints = game::Dictionary<int, RoadPoints>;

/// A baked graph at run time. It never changes, and all its links lead somewhere.
class RoadMap {
public:
    RoadMap() = default;
    /// A text that holds no sound graph is reported, and gives an empty map.
    explicit RoadMap(const BakedMap& baked);

    /// In the order of the file.
    const RoadPoints& Points() const { return points; }

private:
    game::json::Heap heap;
    RoadPoints points;
};

/// Adds each point to `list`, and to `sectors` under the sector of its position.
void FileBySector(const RoadPoints& points, RoadPoints& list, SectorPoints& sectors);

}  // namespace KavoGame::Traffic
