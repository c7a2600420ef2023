/*
 * Turns the description of a level into scene objects under an inactive root. AddLevel makes one
 * child object for each objective and hands it to the root's controller with the count to reach.
 * For a played level it then fills that child through PlaceAll, which resolves spots to world
 * points against the city layout. What counts goes on through MakeCount, and extras do not.
 */
#include "content/levels/level.h"

#include "content/art/kit/palette.h"
#include "content/city/layout.h"
#include "content/templates/mission/parts.h"
#include "game/mission/hud/marker.h"
#include "game/mission/level/task_sources.h"
#include "game/mission/pieces/scene_pieces.h"

namespace content::levels {
namespace {

using namespace engine;
using namespace game;

/// Stands for the city's own axes where a spot names its place.
constexpr std::string_view kMap = "the map";

// The layout must hold at least one building, since the nearest is read straight away. Of two
// equally near, the first listed wins.
Vec3 NearestRoof(Vec3 point) {
    const auto distance = [&](const city::Building& it) { return Length(Flat(it.RoofTarget() - point)); };
    return std::ranges::min_element(city::TheLayout().buildings, {}, distance)->RoofTarget();
}

/// A beach lies lower than a road, and all other ground higher.
float GroundHeightAt(Vec3 point) {
    const city::Layout& layout = city::TheLayout();
    const auto covers = [&](const city::Block& block) { return block.kerb.Contains(city::OnPlan(point)); };
    // Blocks and shores are asked before the town, so a point that lies in both a block and the
    // town gets the ground level, not the road's.
    if (std::ranges::any_of(layout.blocks, covers) || std::ranges::any_of(layout.shores, covers))
        return city::kGroundLevel;
    return layout.Town().Contains(city::OnPlan(point)) ? city::kRoadLevel : layout.PlaceNamed("Beach").position.y;
}

// Right 3 and ahead 10 give the offset (3, 0, 10), which is already the point for `kMap` and is
// otherwise turned and moved by the place. The place's own height is then replaced. A roof spot
// also moves sideways, to the roof's target.
Vec3 PositionOf(const Spot& spot, const Level& level) {
    Vec3 point{spot.right, 0.f, spot.ahead};
    if (spot.place != kMap) {
        const city::Place& place = city::TheLayout().PlaceNamed(spot.place.empty() ? level.place : spot.place);
        point = place.position + place.Rotation() * point;
    }
    return spot.onRoof ? NearestRoof(point) : WithY(point, GroundHeightAt(point));
}

/// It heads for the spot after its own.
void SetRound(PathMover& mover, std::vector<Vec3> spots, std::size_t own) {
    // With three spots, the mover at 0 gets 1, 2, 0, and the one at 2 gets 0, 1, 2. Its own spot
    // comes last, which closes the round.
    std::ranges::rotate(spots, spots.begin() + static_cast<std::ptrdiff_t>(own + 1));
    mover.Self().LookAt(spots.front());
    mover.waypoints = std::move(spots);
}

std::vector<Ref<Object>> PlaceAll(const std::vector<Group>& groups, const Level& level, Object& parent) {
    const Vec3 center = PositionOf({}, level);
    std::vector<Ref<Object>> placed;
    for (const Group& group : groups) {
        // The points are worked out before anything is placed, because a mover needs the whole
        // round, later spots included.
        std::vector<Vec3> points;
        for (const Spot& spot : group.spots) points.push_back(PositionOf(spot, level));
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Two templates over five spots come out as A, B, A, B, A. A group with spots needs at
            // least one template.
            Object& thing = *placed.emplace_back(Place(group.what[i % group.what.size()], parent));
            thing.SetLocalPose({points[i], LookRotation(Flat(center - points[i]))});
            // This comes after the pose, as the mover turns from where it stands, and that
            // overrides the look towards the centre.
            if (const Ref<PathMover> mover = thing.Get<PathMover>()) SetRound(*mover, points, i);
        }
    }
    return placed;
}

// A source that brings its own zone keeps it as the thing that counts, and one with its own map
// marker gets no second.
void MakeCount(Object& source, bool atOnce) {
    if (const Ref<OnTriggerTask> zone = source.Get<OnTriggerTask>()) {
        zone->ObjectiveTask = atOnce;
    } else {
        source.Add<TaskCompelete>().ObjectiveTask = atOnce;
    }
    source.Add<MarkerElement>();
    if (!source.Get<MapMarker>()) mission::AddMapMarker(source, palette::kObjective);
}

// Groups of three and two spots give 5, the number PlaceAll would place. Counting spots instead of
// objects also works for a level that is not filled.
int TaskCount(const Objective& objective) {
    if (objective.task != 0) return objective.task;
    std::size_t sources = 0;
    for (const Group& group : objective.sources) sources += group.spots.size();
    return static_cast<int>(sources);
}

}  // namespace

Spot OnMap(float east, float north) {
    return {east, north, kMap};
}

Spot OnRoof(float east, float north) {
    return {east, north, kMap, true};
}

std::vector<Spot> Line(int count, Spot from, Spot to) {
    std::vector<Spot> spots;
    for (int i = 0; i < count; ++i) {
        // Five spots from 0 to 8 get the shares 0, 0.25, 0.5, 0.75 and 1, so 0, 2, 4, 6 and 8. A
        // single spot would divide by zero.
        const float share = static_cast<float>(i) / static_cast<float>(count - 1);
        spots.push_back({Lerp(from.right, to.right, share), Lerp(from.ahead, to.ahead, share), from.place});
    }
    return spots;
}

std::vector<Spot> Circle(int count, float radius, Spot center) {
    std::vector<Spot> spots;
    for (int i = 0; i < count; ++i) {
        // Four spots at radius 10 start straight ahead at (0, 10), then go to (10, 0), (0, -10)
        // and (-10, 0). Dividing by the count keeps the last off the first.
        const float angle = 2.f * kPi * static_cast<float>(i) / static_cast<float>(count);
        spots.push_back(
            {center.right + radius * std::sin(angle), center.ahead + radius * std::cos(angle), center.place});
    }
    return spots;
}

LevelController& AddLevel(const Level& level, Object& parent, bool isPlayed) {
    Object& root = parent.AddChild(fmt::format("Level {}", parent.ChildCount() + 1)).SetActive(false);
    auto& controller = root.Add<LevelController>();
    controller.LevelInformation = level.briefing;
    for (const Objective& objective : level.objectives) {
        // The list is still empty only for the first objective, so that one alone starts active.
        Object& things = root.AddChild("Objective").SetActive(controller.objectives.empty());
        controller.objectives.push_back({things, TaskCount(objective), objective.action, objective.details});
        if (!isPlayed) continue;
        for (const Ref<Object> source : PlaceAll(objective.sources, level, things))
            MakeCount(*source, objective.atOnce);
        PlaceAll(objective.extras, level, things);
    }
    return controller;
}

}  // namespace content::levels
