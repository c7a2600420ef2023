/*
 * Finds the links between road points, and names the fields under which points and links are
 * stored as JSON. The baking and the reading share these names, so after a change the maps must be
 * baked again.
 */
#include "game/vehicles_traffic/roads/road_point.h"

#include "game/core/json/describe.h"

namespace KavoGame::Traffic {

void RoadLink::Describe(game::json::Record<RoadLink>& record) {
    record.Field("Link", &RoadLink::Link).Field("SpacerLineWidth", &RoadLink::SpacerLineWidth);
}

const RoadLink* RoadPoint::LinkTo(const RoadPoint& toNode) const {
    for (const std::optional<RoadLink>& link : RoadLinks) {
        // Compares identity, not position: two points at the same place stay distinct.
        if (link && link->Link.Pointer() == &toNode) return &*link;
    }
    return nullptr;
}

float RoadPoint::GetSpaceLineWidthToNode(const RoadPoint& toNode) const {
    const RoadLink* link = LinkTo(toNode);
    return link ? link->SpacerLineWidth : 0.f;
}

void RoadPoint::Describe(game::json::Record<RoadPoint>& record) {
    record.Field("Point", &RoadPoint::Point)
        .Field("RoadLinks", &RoadPoint::RoadLinks)
        .Field("LineCount", &RoadPoint::LineCount)
        .Field("SpeedLimit", &RoadPoint::SpeedLimit);
}

}  // namespace KavoGame::Traffic
