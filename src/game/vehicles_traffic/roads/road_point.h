#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/math/vector.h"
#include "game/core/json/value.h"

namespace KavoGame::Traffic {

struct RoadPoint;

struct RoadLink {
    engine::Ref<RoadPoint> Link;
    /// Metres between the centre line and the first lane.
    float SpacerLineWidth = 0.f;

    static void Describe(game::json::Record<RoadLink>& record);
};

/// A point on the centre line of a road or a sidewalk. With two links it is a bend or a straight piece, with more a
/// junction.
struct RoadPoint final : engine::Referable {
    static constexpr float kNoSpeedLimit = std::numeric_limits<float>::max();

    engine::Vec3 Point;
    /// A slot is empty only in a graph that was baked without its repair, and a `RoadMap` refuses those.
    std::vector<std::optional<RoadLink>> RoadLinks;
    /// Lanes on each side of the centre line.
    int LineCount = 1;
    /// In km/h, for cars that approach it.
    float SpeedLimit = kNoSpeedLimit;

    /// The first link that leads there, or null.
    const RoadLink* LinkTo(const RoadPoint& toNode) const;
    /// 0 without such a link.
    float GetSpaceLineWidthToNode(const RoadPoint& toNode) const;
    /// Where a link leads. The slots count round and round.
    RoadPoint& Neighbour(int slot) const { return *RoadLinks[static_cast<std::size_t>(slot % LinkCount())]->Link; }
    int LinkCount() const { return static_cast<int>(RoadLinks.size()); }

    static void Describe(game::json::Record<RoadPoint>& record);
};

using RoadPoints = std::vector<engine::Ref<RoadPoint>>;

}  // namespace KavoGame::Traffic
