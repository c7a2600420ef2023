#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/vehicles_traffic/roads/node.h"

namespace KavoGame::Traffic {

/// Bakes the markers at and below its object into the text that a `RoadMap` reads. The build runs it, not the game.
class RoadMapPreprocessor final : public engine::Component {
public:
    /// Drops the links that lead nowhere or to their own marker, and gives every other one a partner that leads back.
    static void CureNodes(std::span<const engine::Ref<Node>> nodes);
    /// Markers without links are left out, and links longer than `TrafficManager::NodesMaxDistance` are divided. No
    /// list gives no text; an empty one, a graph without points.
    static std::string PrebuildRoadPoints(const std::vector<engine::Ref<Node>>* nodes);

    /// Both of the above, into `serializedMap`.
    void Rebuild();

    std::string serializedMap;
};

}  // namespace KavoGame::Traffic
