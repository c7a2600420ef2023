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

/// A baked graph at run time, with its points filed by sector. It never changes, and all its links lead somewhere.
class RoadMap {
public:
    RoadMap() = default;
    /// A text that holds no sound graph is reported, and gives an empty map.
    explicit RoadMap(const BakedMap& baked);

    /// In the order of the file.
    const RoadPoints& Points() const { return points; }
    std::span<const engine::Ref<RoadPoint>> PointsIn(int sector) const;
    /// Only the sectors that have points.
    const game::Dictionary<int, RoadPoints>& BySector() const { return bySector; }

private:
    game::json::Heap heap;
    RoadPoints points;
    game::Dictionary<int, RoadPoints> bySector;
};

}  // namespace KavoGame::Traffic
