#include "content/scenes/game/people.h"

#include "content/city/layout.h"
#include "content/templates/townsfolk.h"
#include "game/npc_weapons/people/haunt.h"
#include "game/npc_weapons/people/npc.h"
#include "game/world/map/mini_map.h"

namespace content {
namespace {

using namespace engine;
using people::Person;

/// At every junction of the ring road, so that one lies far off in any direction.
void AddSafePoints(const city::Layout& layout) {
    auto& map = *FindComponent<KavoGame::MiniMap::MiniMap>(Search::InactiveToo);
    Object& points = CreateObject("SafePoints");
    const Rect inside = layout.Town().Grown(-30.f);
    for (const city::Junction& junction : layout.junctions) {
        if (!inside.Contains(city::OnPlan(junction.center)))
            map.NpcSafePoints.emplace_back(points.AddChild("SafePoint", junction.center));
    }
}

void AddGuard(const city::Place& post) {
    Object& beat = CreateObject("Beat", post.position, post.Rotation());
    const Ref<Object> start = beat.AddChild("Waypoint", kRight * 4.f);
    Object& guard = Place(templates::Guard()).SetLocalPose(start->WorldPose());
    auto& mind = *guard.Get<KavoGame::Character::CharacterController::NPC>();
    mind.DoPatrol = true;
    mind.Waypoints = {start, beat.AddChild("Waypoint", kRight * 16.f)};
}

/// Between two points in the space of a place.
struct Stroll {
    Person person;
    Vec2 from;
    Vec2 to;
};

constexpr Stroll kOnThePlaza[] = {
    {Person::Clerk, {-14.f, 6.f}, {-5.f, 6.f}},   {Person::Shopper, {14.f, 4.f}, {5.f, 4.f}},
    {Person::Student, {-7.f, -6.f}, {-7.f, 4.f}}, {Person::Tourist, {8.f, 2.f}, {8.f, -7.f}},
    {Person::Executive, {12.f, 7.f}, {4.f, 7.f}}, {Person::Policeman, {-16.f, 2.f}, {-9.f, 2.f}},
};

constexpr Stroll kInTheYard[] = {
    {Person::GangRunner, {-4.f, 6.f}, {4.f, 6.f}},
    {Person::GangBruiser, {5.f, 4.f}, {5.f, -4.f}},
    {Person::GangWoman, {-5.f, -4.f}, {-5.f, 4.f}},
    {Person::GangRunner, {4.f, -6.f}, {-4.f, -6.f}},
};

constexpr Stroll kOnTheAirfield[] = {
    {Person::Soldier, {-8.f, 6.f}, {8.f, 6.f}},
    {Person::Sergeant, {8.f, 8.f}, {-8.f, 8.f}},
};

void AddHaunts(const city::Place& place, std::span<const Stroll> strolls) {
    Object& area = CreateObject(place.name + " haunts", place.position, place.Rotation());
    for (const Stroll& stroll : strolls) {
        auto& haunt = area.AddChild("Haunt", city::AtHeight(stroll.from, 0.f)).Add<KavoGame::Enemy::Haunt>();
        haunt.Pedestrian = templates::Pedestrian(stroll.person);
        haunt.FarEnd = area.PointToWorld(city::AtHeight(stroll.to, 0.f));
    }
}

}  // namespace

void AddPeople(const city::Layout& layout) {
    AddSafePoints(layout);
    AddGuard(layout.PlaceNamed("Police Station"));
    AddHaunts(layout.PlaceNamed("Plaza"), kOnThePlaza);
    AddHaunts(layout.PlaceNamed("Freight Yard"), kInTheYard);
    AddHaunts(layout.PlaceNamed("Airfield"), kOnTheAirfield);
}

}  // namespace content
