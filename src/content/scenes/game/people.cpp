/*
 * Fills the city with the people who have a set place, and with the points that others flee to.
 * AddPeople looks places up by name and passes each to a helper that works in that place's own
 * space, so people turn and move with it. The safe points go into the mini map's list, so the map
 * has to be made before this runs.
 */
#include "content/scenes/game/people.h"

#include "content/city/layout.h"
#include "content/scenes/game/services.h"
#include "content/templates/townsfolk.h"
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
        // Shrinking the town by 30 m a side leaves the inner junctions inside, and those are
        // skipped: one 10 m in from the edge is kept, one 50 m in is not.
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
    // The beat runs from 4 m to 16 m to the right of the post, 12 m in all, and the guard starts
    // at the near end.
    mind.Waypoints = {start, beat.AddChild("Waypoint", kRight * 16.f)};
}

/// Somebody who stands about, in the space of a place.
struct Idler {
    Person person;
    Vec2 at;
    // Added to the yaw of the place: the clerk's 100 in a place turned by 90 gives 190. The clerk
    // and the executive differ by 180, so they face each other.
    float yaw;
};

/// Walkers appear far from the camera, so without these the visit would begin on an empty square.
constexpr Idler kOnThePlaza[] = {
    {Person::Clerk, {-7.f, 6.f}, 100.f},   {Person::Executive, {-5.7f, 5.8f}, -80.f},
    {Person::Student, {6.f, 4.f}, 60.f},   {Person::Shopper, {7.1f, 4.7f}, -125.f},
    {Person::Tourist, {9.f, -5.f}, -30.f}, {Person::Policeman, {-14.f, 2.f}, 110.f},
};

constexpr Idler kInTheYard[] = {
    {Person::GangRunner, {-2.f, 6.f}, 120.f},
    {Person::GangBruiser, {0.f, 6.5f}, 180.f},
    {Person::GangWoman, {1.5f, 5.f}, -80.f},
    {Person::GangRunner, {4.f, -6.f}, -20.f},
};

constexpr Idler kOnTheAirfield[] = {
    {Person::Soldier, {-8.f, 6.f}, 180.f},
    {Person::Sergeant, {8.f, 8.f}, 200.f},
};

void AddIdlers(const city::Place& place, std::span<const Idler> idlers) {
    for (const Idler& idler : idlers) {
        const Vec3 position = place.position + place.Rotation() * city::AtHeight(idler.at, 0.f);
        // The respawner starts switched off, so this has to run before AddStash, which takes
        // charge of it.
        AddRespawner(templates::Pedestrian(idler.person), {position, Euler(0.f, place.yaw + idler.yaw, 0.f)});
    }
}

}  // namespace

void AddPeople(const city::Layout& layout) {
    AddSafePoints(layout);
    AddGuard(layout.PlaceNamed("Police Station"));
    AddIdlers(layout.PlaceNamed("Plaza"), kOnThePlaza);
    AddIdlers(layout.PlaceNamed("Freight Yard"), kInTheYard);
    AddIdlers(layout.PlaceNamed("Airfield"), kOnTheAirfield);
}

}  // namespace content
