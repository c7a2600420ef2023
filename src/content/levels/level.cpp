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

Pose PoseAt(const Spot& spot, const Level& level) {
    const city::Place& place = city::TheLayout().PlaceNamed(spot.place.empty() ? level.place : spot.place);
    const Vec3 offset = place.Rotation() * Vec3{spot.right, 0.f, spot.ahead};
    return {place.position + offset, LookRotation(-offset)};
}

std::vector<Ref<Object>> PlaceAll(const std::vector<Group>& groups, const Level& level, Object& parent) {
    std::vector<Ref<Object>> placed;
    for (const Group& group : groups) {
        for (std::size_t i = 0; i < group.spots.size(); ++i) {
            placed.emplace_back(
                Place(group.what[i % group.what.size()], parent).SetLocalPose(PoseAt(group.spots[i], level)));
        }
    }
    return placed;
}

void MakeCount(Object& source, bool atOnce) {
    if (const Ref<OnTriggerTask> zone = source.Get<OnTriggerTask>()) {
        zone->ObjectiveTask = atOnce;
    } else {
        source.Add<TaskCompelete>().ObjectiveTask = atOnce;
    }
    source.Add<MarkerElement>();
    if (!source.Get<MapMarker>()) mission::AddMapMarker(source, palette::kObjective);
}

int TaskCount(const Objective& objective) {
    if (objective.task != 0) return objective.task;
    std::size_t sources = 0;
    for (const Group& group : objective.sources) sources += group.spots.size();
    return static_cast<int>(sources);
}

}  // namespace

std::vector<Spot> Circle(int count, float radius, Spot center) {
    std::vector<Spot> spots;
    for (int i = 0; i < count; ++i) {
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
