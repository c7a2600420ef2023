/*
 * Builds the city's plan once, answers questions about it, and derives solids from it. TheLayout
 * keeps the result of PlanCity, and the methods of Layout and Building read their data without
 * changing it, working out their answers anew at each call. Solids are stacked from the road level
 * up, with the ground under the roads reaching down to the seabed. Two helpers cut rectangles:
 * AroundHoles lets its pieces overlap, while Subtract keeps them apart.
 */
#include "content/city/layout.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "content/city/planning/planner.h"

namespace content::city {

using namespace engine;

namespace {

constexpr float kKerbSlopeWidth = 0.4f;
constexpr float kKerbCornerCut = 1.7f;
constexpr float kHipHeight = 2.3f;
constexpr float kHipInset = 3.7f;

template <class Item>
const Item& Named(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    // Names are matched exactly, and the first match wins. The result refers into `items`, so it
    // lasts only as long as they do.
    if (found == items.end()) throw std::invalid_argument(fmt::format("The city has nothing named \"{}\"", name));
    return *found;
}

/// The largest rectangles that go round the holes. They overlap, so that their sloping edges leave no grooves.
std::vector<Rect> AroundHoles(const Rect& whole, const std::vector<Rect>& holes) {
    std::vector<Rect> pieces{whole};
    for (const Rect& hole : holes) {
        // The exchange empties `pieces` while the loop runs over the old ones, so that new pieces
        // can be added on the way.
        for (const Rect& piece : std::exchange(pieces, {})) {
            if (!piece.Overlaps(hole)) {
                pieces.push_back(piece);
                continue;
            }
            // West, east, south and north of the hole, each as long as the piece allows. A hole
            // from 4 to 6 in a square of 10 leaves two strips of 4 by 10 and two of 10 by 4, which
            // share the corners. Where the hole reaches past an edge, that strip comes out empty
            // and is dropped below.
            pieces.insert(pieces.end(), {{piece.min, {hole.min.x, piece.max.y}},
                                         {{hole.max.x, piece.min.y}, piece.max},
                                         {piece.min, {piece.max.x, hole.min.y}},
                                         {{piece.min.x, hole.max.y}, piece.max}});
        }
        const auto isRedundant = [&](const Rect& piece) {
            return piece.IsEmpty() || std::ranges::any_of(pieces, [&](const Rect& other) {
                       // Equal pieces do not count as covering each other, or both would be lost.
                       return other != piece && other.Intersection(piece) == piece;
                   });
        };
        std::vector<Rect> needed;
        // Copied rather than erased in place, because the test looks through all of `pieces` while
        // it runs.
        std::ranges::remove_copy_if(pieces, std::back_inserter(needed), isRedundant);
        pieces = needed;
    }
    return pieces;
}

Solid Raised(const Rect& plan, float cornerCut) {
    Solid solid = Solid::Over(plan, kRoadLevel, kGroundLevel);
    solid.topInset = kKerbSlopeWidth;
    solid.cornerCut = cornerCut;
    return solid;
}

}  // namespace

std::vector<Solid> Building::Solids() const {
    std::vector<Solid> solids;
    float bottom = kRoadLevel;
    // Each tier begins where the last one ended: tops of 12 and 20 give solids from 0 to 12 and
    // from 12 to 20. Afterwards `bottom` is the highest top, on which the roof of a home stands.
    for (const Tier& tier : tiers) solids.push_back(Solid::Over(tier.plan, std::exchange(bottom, tier.top), tier.top));
    if (use == Use::Home) {
        // Unlike the roof that is drawn, it has no eaves to stop a climber.
        solids.push_back(Solid::Over(tiers.back().plan, bottom, bottom + kHipHeight));
        solids.back().topInset = kHipInset;
    }
    return solids;
}

Vec3 Building::RoofTarget() const {
    // Needs at least one tier. For a home this is the raised roof, so the target lies 2.3 above
    // its last tier.
    const Solid top = Solids().back();
    return top.center + kUp * top.size.y * 0.5f;
}

const Place& Layout::PlaceNamed(std::string_view name) const {
    return Named(places, name);
}

const Building& Layout::BuildingNamed(std::string_view name) const {
    return Named(buildings, name);
}

Place Layout::LaneNear(Vec3 point) const {
    constexpr float kFromJunction = 22.f;
    // Starts farther off than any lane, so that the first one tried replaces it.
    Place nearest{.position = Vec3{kBoundary * 4.f}};
    for (const Street& street : streets) {
        const Vec3 from = junctions[static_cast<std::size_t>(street.from)].center;
        const Vec3 way = junctions[static_cast<std::size_t>(street.to)].center - from;
        const Vec3 along = Normalized(way);
        // The point is projected onto the centre line and held 22 from both junctions. As these
        // are at least 80 apart, the range is never empty.
        const Vec3 middle = from + along * Clamp(Dot(point - from, along), kFromJunction, Length(way) - kFromJunction);
        // The middle of the outermost lane: 1.5 for a single lane without a spacer, 4.5 for two.
        // Traffic keeps to the right, so each heading has its lane on its own right.
        const float fromMiddle = street.spacer + (static_cast<float>(street.lanes) - 0.5f) * kLaneWidth;
        for (const Quat& heading : {LookRotation(along), LookRotation(-along)}) {
            const Vec3 lane = middle + heading * kRight * fromMiddle;
            if (Distance(lane, point) < Distance(nearest.position, point))
                nearest = {"Lane", lane, EulerAngles(heading).y};
        }
    }
    return nearest;
}

District Layout::DistrictAt(Vec2 point) const {
    District district{};
    float nearest = kInfinity;
    for (const std::vector<Block>* pieces : {&blocks, &shores}) {
        for (const Block& block : *pieces) {
            // Zero inside the kerb. On a tie the later piece wins, so a shore goes before a block,
            // and a later shore before an earlier one that it overlaps.
            const float distance = Distance(point, glm::clamp(point, block.kerb.min, block.kerb.max));
            if (distance > nearest) continue;
            nearest = distance;
            district = block.district;
        }
    }
    return district;
}

std::vector<Solid> Layout::Ground() const {
    std::vector<Solid> solids;

    for (const Rect& piece : AroundHoles(Town(), stairwells))
        solids.push_back(Solid::Over(piece, kSeabedLevel, kRoadLevel));
    for (const Block& block : blocks) {
        // Grown by half the slope, so that the slope lies evenly about the kerb line: its foot 0.2
        // outside, its top 0.2 inside.
        const Rect foot = block.kerb.Grown(kKerbSlopeWidth * 0.5f);
        for (const Rect& piece : AroundHoles(foot, stairwells)) solids.push_back(Raised(piece, kKerbCornerCut));
    }
    for (const Block& shore : shores) {
        solids.push_back(Solid::Over(shore.kerb, kSeabedLevel, kRoadLevel));
        // Shore pieces overlap, so their corners stay square and leave no notches where they meet.
        solids.push_back(Raised(shore.kerb, 0.f));
    }
    return solids;
}

const Layout& TheLayout() {
    // Planned at the first call, while other threads that ask wait for it. PlanCity must therefore
    // not call this function itself.
    static const Layout layout = PlanCity();
    return layout;
}

std::vector<Rect> Subtract(const Rect& whole, const Rect& hole) {
    // Clipped first, so the hole may reach outside. If it covers everything, the result is empty.
    const Rect cut = whole.Intersection(hole);
    if (cut.IsEmpty()) return {whole};
    // The strips to the south and north take the full width, and those to the west and east only
    // the height of the cut, so nothing is covered twice.
    std::vector<Rect> pieces{{whole.min, {whole.max.x, cut.min.y}},
                             {{whole.min.x, cut.max.y}, whole.max},
                             {{whole.min.x, cut.min.y}, {cut.min.x, cut.max.y}},
                             {{cut.max.x, cut.min.y}, {whole.max.x, cut.max.y}}};
    std::erase_if(pieces, [](const Rect& piece) { return piece.IsEmpty(); });
    return pieces;
}

}  // namespace content::city
