/*
 * Makes the road network out of the grid lines, then dresses it. PlanStreets walks the crossings,
 * adds a junction wherever no block lies, joins it to its neighbours in the west and south, and
 * links up the sidewalks at the end. FurnishStreets then adds signals or signs, kerb furniture and
 * bunting. Both read what is already in the layout: blocks decide where streets are left out, and
 * places and buildings decide what can stand or hang. Junctions, streets and sidewalk corners
 * refer to one another by index, so their order must not change.
 */
#include <algorithm>
#include <map>

#include "content/city/planning/planner.h"

namespace content::city {

using namespace engine;

namespace {

/// From the kerb of the crossing street: the crossing lies in between.
constexpr float kStopLineSetback = 5.f;
/// From the kerb to the line of lamps, trees and bins.
constexpr float kFurnitureOffset = 0.85f;

bool IsBuiltOver(const Layout& layout, Vec2 point) {
    return std::ranges::any_of(layout.blocks, [&](const Block& block) { return block.kerb.Contains(point); });
}

// `heading` must point from `from` to `to`. PlanStreets calls this with East or North, and
// PlanSidewalks relies on that when it works out the ends of a street again.
void Connect(Layout& layout, int from, int to, Side heading, const GridLine& line) {
    Junction& start = layout.junctions[static_cast<std::size_t>(from)];
    Junction& end = layout.junctions[static_cast<std::size_t>(to)];
    const auto mouth = [](const Junction& junction, Side side) {
        return junction.roadway.Center() + Towards(side) * junction.roadway.Size() * 0.5f;
    };
    const Side back = Turned(heading, 2);
    const Vec2 across = Towards(Turned(heading, 1)) * line.HalfWidth();
    const Rect roadway = Between(mouth(start, heading) - across, mouth(end, back) + across);
    // Needed for a block two cells wide and one deep: the junctions at both ends of the line
    // through it exist, but the street between them would run across the block. In a block of two
    // by two the middle junction is missing already.
    if (IsBuiltOver(layout, roadway.Center())) return;

    // The index the street is about to get, so that both arms can refer to it.
    const int street = static_cast<int>(layout.streets.size());
    layout.streets.push_back({from, to, line.lanes, line.lanes == 1 ? 1.f : 0.4f, line.HalfWidth(), roadway});
    const auto addArm = [&](Junction& junction, Side side) {
        junction.arms.push_back(
            {side, street, AtHeight(mouth(junction, side) + Towards(side) * kStopLineSetback, kRoadLevel)});
    };
    addArm(start, heading);
    addArm(end, back);
}

/// Each junction has four corners. This is the one between `side` and the next side to the right.
int CornerIndex(int junction, Side side) {
    // Works as long as PlanSidewalks adds four corners to each junction, in the order of the
    // values of Side.
    return junction * 4 + static_cast<int>(side);
}

void PlanSidewalks(Layout& layout) {
    Sidewalks& walks = layout.sidewalks;
    for (int index = 0; const Junction& junction : layout.junctions) {
        for (const Side side : kSides) {
            // For North this is north plus east, so the corner added here is the one CornerIndex
            // gives for North.
            const Vec2 diagonal = Towards(side) + Towards(Turned(side, 1));
            walks.corners.push_back(
                AtHeight(junction.roadway.Center() + diagonal * (junction.roadway.Size() * 0.5f + kWalkOffset)));
            const bool hasArm = std::ranges::count(junction.arms, side, &Junction::Arm::side) > 0;
            // Runs along this side of the junction, between the corners to its left and right, and
            // so crosses the arm if there is one. The link may name a corner that is added later
            // in the loop, as these are indices.
            walks.links.push_back({CornerIndex(index, Turned(side, -1)), CornerIndex(index, side), hasArm});
        }
        ++index;
    }
    for (const Street& street : layout.streets) {
        // A street is taken to be longer than it is wide, and to run east or north.
        const Side heading = street.roadway.Size().x > street.roadway.Size().y ? Side::East : Side::North;
        // The right-hand sidewalk, then the left-hand one. Going north, the first joins the
        // north-east corner of `from` to the south-east corner of `to`, and the second joins
        // north-west to south-west.
        walks.links.push_back({CornerIndex(street.from, heading), CornerIndex(street.to, Turned(heading, 1))});
        walks.links.push_back(
            {CornerIndex(street.from, Turned(heading, -1)), CornerIndex(street.to, Turned(heading, 2))});
    }
}

void PutSignals(Planner& planner, Junction& junction) {
    const auto isAvenue = [&](const Junction::Arm& arm) {
        return planner.layout.streets[static_cast<std::size_t>(arm.street)].lanes > 1;
    };
    // A crossing of four arms gets lights if at least one of its streets has more than one lane. A
    // junction of three arms gets signs, even on a wide street.
    const bool hasLights = junction.arms.size() == 4 && std::ranges::any_of(junction.arms, isAvenue);
    for (Junction::Arm& arm : junction.arms) {
        const float halfWidth = planner.layout.streets[static_cast<std::size_t>(arm.street)].halfWidth;
        // The arm points away from the junction while the driver comes towards it, so the driver's
        // right is the arm's left. On the north arm a driver heads south and has west on the
        // right.
        const Vec2 driversRight = Towards(Turned(arm.side, -1));
        const Vec2 post =
            OnPlan(arm.stopLine) - Towards(arm.side) * 0.6f + driversRight * (halfWidth + kSignalPostOffset);
        if (hasLights) {
            // The arm keeps a copy of the pose, so it does not depend on where the prop is stored.
            arm.signal = planner.Put(Prop::TrafficSignal, post, YawOf(arm.side)).pose;
        } else {
            planner.Put(Prop::RoadSign, post, YawOf(arm.side));
        }
    }
}

/// What stands along a kerb: L a lamp, l a small one, T a tree, and ? one of the extras, or nothing.
struct Furnishing {
    // Marks are spread evenly from end to end, so a pattern needs at least two. A space holds its
    // slot and leaves it empty.
    std::string_view pattern;
    // May be empty where the pattern has no T, and `extras` likewise where it has no question
    // mark. Repeats set the odds: three Trees and one GoldenTree make one in four golden.
    std::vector<Prop> trees;
    std::vector<Prop> extras;
};

Furnishing FurnishingOf(District district) {
    using enum Prop;
    switch (district) {
        case District::Towers: return {"?L?T?L?T?", {Poplar}, {Planter, Bench, Bin, Planter, Hydrant, BusStop}};
        case District::Brick:
            return {"?T?L?T?L?", {Tree, Tree, Tree, GoldenTree}, {Bench, Bin, Hydrant, Mailbox, Bin, BusStop}};
        case District::Houses: return {"T  l? T l", {CherryTree, Tree}, {Hydrant, Mailbox}};
        case District::Park: return {" l ? l ? ", {}, {Bench, Bin}};
        case District::Plaza: return {"l ?   ? l", {}, {Planter}};  // the middle is the way through the arch
        case District::Seafront: return {"T?l?T?l?T", {Palm}, {Bench, Bin}};
        default: return {" L ?  ?L ", {}, {Hydrant, TrafficCone, Barrel}};
    }
}

void FurnishKerb(Planner& planner, const Street& street, Side side) {
    const Vec2 along = Towards(Turned(side, 1));
    const Vec2 middle = street.roadway.Center() + Towards(side) * (street.halfWidth + kFurnitureOffset);
    // Looks 20 past the line of furniture, well into the land on this side, so the two kerbs of a
    // street can differ.
    const Furnishing furnishing = FurnishingOf(planner.layout.DistrictAt(middle + Towards(side) * 20.f));
    // Leaves 9 free at each end, for the crossing and the view of the corner. A street 80 long is
    // furnished over 62.
    const float length = std::abs(Dot(street.roadway.Size(), along)) - 2.f * (kStopLineSetback + 4.f);
    const float facingRoad = YawOf(Turned(side, 2));

    const auto last = static_cast<float>(furnishing.pattern.size() - 1);
    for (float slot = 0.f; const char mark : furnishing.pattern) {
        // Nine marks run from -0.5 to 0.5 of the length, with the fifth at 0. The slot moves on
        // here, before the test below can skip the mark, so a skipped mark does not shift the
        // others.
        const Vec2 at = middle + along * length * (slot++ / last - 0.5f);
        const auto hidesIt = [&](const Place& place) { return Distance(OnPlan(place.position), at) < 8.f; };
        if (std::ranges::any_of(planner.layout.places, hidesIt)) continue;
        if (mark == 'L') planner.Put(Prop::StreetLamp, at, facingRoad);
        if (mark == 'l') planner.Put(Prop::ParkLamp, at, facingRoad);
        if (mark == 'T') planner.Plant(planner.random.Pick(furnishing.trees), at);
        if (mark == '?' && planner.random.Chance(0.6f)) {
            const Prop extra = planner.random.Pick(furnishing.extras);
            // `slot` has moved on already, so 5 means the fifth mark, the middle of a pattern of
            // nine. A bus stop drawn elsewhere, or on a street with one lane, leaves a gap.
            if (extra != Prop::BusStop || (street.lanes > 1 && slot == 5.f)) planner.Put(extra, at, facingRoad);
        }
    }
}

/// A string of flags from wall to wall, if there are walls on both sides.
void HangBunting(Planner& planner, const Street& street, Side across, float along) {
    constexpr int kFlags = 20;
    constexpr float kHeight = 9.f;
    constexpr Color kColors[] = {palette::kRed, palette::kChalk, palette::kTeal, palette::kCabYellow};
    const Vec2 middle = street.roadway.Center() + Towards(Turned(across, 1)) * along;
    const Vec2 reach = Towards(across) * (street.halfWidth + kSidewalkWidth);
    // Slightly past the far edge of the sidewalk, so that each end falls inside the ground floor
    // of a shop if one stands there.
    for (const Vec2& end : {middle + reach * 1.05f, middle - reach * 1.05f}) {
        const auto holdsIt = [&](const Building& building) {
            return building.use == Building::Use::Shops && building.tiers.front().plan.Contains(end);
        };
        if (std::ranges::none_of(planner.layout.buildings, holdsIt)) return;
    }
    const auto onString = [&](int flag) {
        // Goes from -1 to 1, and its square makes the string sag: 10.3 high at both walls and 9 in
        // the middle. Twenty flags use 21 points, so the last flag ends at 1.
        const float t = 2.f * static_cast<float>(flag) / kFlags - 1.f;
        return AtHeight(middle + reach * t, kHeight + 1.3f * t * t);
    };
    Model flags;
    for (int i = 0; i < kFlags; ++i) {
        flags.Add(Polygon({onString(i), onString(i + 1), (onString(i) + onString(i + 1)) * 0.5f + kDown * 0.75f})
                      .Paint(kColors[i % 4]));
    }
    planner.layout.fixtures.push_back({.name = "Bunting", .detail = flags.TwoSided().Glow(0.4f)});
}

}  // namespace

void PlanStreets(Layout& layout, std::span<const GridLine> lines) {
    std::map<std::pair<std::size_t, std::size_t>, int> junctionAt;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        for (std::size_t column = 0; column < lines.size(); ++column) {
            const Vec2 center{lines[column].at, lines[row].at};
            if (IsBuiltOver(layout, center)) continue;
            // Must be read before the junction is added, so that it is the position the junction
            // will have.
            const int index = junctionAt[{column, row}] = static_cast<int>(layout.junctions.size());
            const Vec2 size = Vec2{lines[column].HalfWidth(), lines[row].HalfWidth()} * 2.f;
            layout.junctions.push_back({AtHeight(center, kRoadLevel), Rect::Around(center, size)});

            // In the first column or row the subtraction wraps to a huge number that is not in the
            // map, so nothing is found. Neighbours in the west and south come earlier in the
            // loops; a built-over one is missing and gets no street.
            if (const auto west = junctionAt.find({column - 1, row}); west != junctionAt.end()) {
                Connect(layout, west->second, index, Side::East, lines[row]);
            }
            if (const auto south = junctionAt.find({column, row - 1}); south != junctionAt.end()) {
                Connect(layout, south->second, index, Side::North, lines[column]);
            }
        }
    }
    // Comes last because it asks each junction for its arms and needs the finished list of
    // streets.
    PlanSidewalks(layout);
}

void FurnishStreets(Planner& planner) {
    for (Junction& junction : planner.layout.junctions) PutSignals(planner, junction);
    for (const Street& street : planner.layout.streets) {
        const Side left = street.roadway.Size().x > street.roadway.Size().y ? Side::North : Side::West;
        FurnishKerb(planner, street, left);
        FurnishKerb(planner, street, Turned(left, 2));
        if (street.lanes > 1) continue;
        for (const float along : {-20.f, -4.f, 20.f}) HangBunting(planner, street, left, along);
    }
}

}  // namespace content::city
