#pragma once

#include "game/vehicles_traffic/roads/road_point.h"

namespace KavoGame::Traffic {

/// Where on a graph somebody is travelling.
struct Route {
    engine::Ref<RoadPoint> fromPoint;
    engine::Ref<RoadPoint> toPoint;
    /// Counted from 1, outwards from the centre line.
    int line = 1;
};

/// The middle line of a lane along one link.
struct Lane {
    engine::Vec3 startLine;
    engine::Vec3 endLine;

    engine::Vec3 Direction() const { return engine::Normalized(endLine - startLine); }
};

/// In metres.
struct LaneMeasures {
    float width = 0.f;
    /// How far short of a junction a lane ends, for each lane that the junction has.
    float junctionStep = 0.f;
    float height = 0.f;
};

/// It lies to the right of the way of travel.
Lane LaneOf(const Route& route, const LaneMeasures& measures);

}  // namespace KavoGame::Traffic
