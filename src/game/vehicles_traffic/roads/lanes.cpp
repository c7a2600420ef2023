/*
 * Turns a route along one link of the road graph into the middle line of its lane, by moving both
 * ends sideways from the centre line and back from junctions.
 */
#include "game/vehicles_traffic/roads/lanes.h"

#include <algorithm>

namespace KavoGame::Traffic {
namespace {

using namespace engine;

struct Normal {
    Vec3 direction;
    /// How much farther out the lanes lie at a bend.
    float stretch = 1.f;
};

/// At `here`, to the right of the way towards `there`. At a bend it halves the angle.
Normal LineNormal(const RoadPoint& here, const RoadPoint& there) {
    const Vec3 arriving = Normalized(here.Point - there.Point);
    if (here.LinkCount() != 2) return {Cross(arriving, kUp)};

    const RoadPoint& other = here.Neighbour(&here.Neighbour(0) == &there ? 1 : 0);
    const Vec3 leaving = Normalized(other.Point - here.Point);
    // The distance between the two unit vectors is 0 on a straight road and 1 at a turn of 60
    // degrees, so up to there nothing is stretched. A right angle gives about 1.41.
    return {Cross(Normalized(arriving + leaving), kUp), std::max(1.f, Distance(arriving, leaving))};
}

float SpacerBetween(const RoadPoint& a, const RoadPoint& b) {
    const float sum = a.GetSpaceLineWidthToNode(b) + b.GetSpaceLineWidthToNode(a);
    // A missing link counts as 0 in the sum, so a one-way road keeps its full width, while widths
    // of 2 and 4 give 3.
    return a.LinkTo(b) && b.LinkTo(a) ? sum / 2.f : sum;
}

}  // namespace

Lane LaneOf(const Route& route, const LaneMeasures& measures) {
    const RoadPoint& from = *route.fromPoint;
    const RoadPoint& to = *route.toPoint;
    const float spacer = SpacerBetween(from, to);
    const float offset = measures.width * (static_cast<float>(route.line) - 0.5f);

    const auto endAt = [&](const RoadPoint& here, const RoadPoint& there, float side) {
        const float setBack = here.LinkCount() > 2 ? measures.junctionStep * static_cast<float>(here.LineCount) : 0.f;
        const Normal normal = LineNormal(here, there);
        return here.Point + Normalized(there.Point - here.Point) * setBack +
               normal.direction * side * (offset * normal.stretch + spacer) + kUp * measures.height;
    };
    // The normal at the far end is taken looking back, so its side is flipped.
    return {endAt(from, to, 1.f), endAt(to, from, -1.f)};
}

}  // namespace KavoGame::Traffic
