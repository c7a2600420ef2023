/*
 * Builds the whole open city by calling the other builders in order. The city comes first, as the
 * rest is placed by its layout. The visit made from the layout's places is then handed to the
 * metro, the quests, the weapon shop and the hints.
 */
#include "content/scenes/game/game_scene.h"

#include "content/art/lighting.h"
#include "content/city/ambience.h"
#include "content/city/city.h"
#include "content/scenes/game/driving.h"
#include "content/scenes/game/people.h"
#include "content/scenes/game/services.h"
#include "content/scenes/game/visit.h"
#include "content/scenes/game/weapon_shop.h"
#include "content/screens/city/help_offers.h"
#include "content/screens/city/hints.h"
#include "content/traffic/traffic.h"
#include "game/core/quality/quality_manager.h"

namespace content {
namespace {

using namespace engine;

Pose PoseAt(const city::Place& place) {
    return {place.position, place.Rotation()};
}

VisitPlaces PlacesIn(const city::Layout& layout) {
    // The names have to match those in the layout.
    VisitPlaces places{.start = PoseAt(layout.PlaceNamed("Plaza")),
                       .hospital = PoseAt(layout.PlaceNamed("Hospital")),
                       .policeStation = PoseAt(layout.PlaceNamed("Police Station"))};
    for (const city::Place& port : layout.ports) places.ports.push_back(PoseAt(port));
    return places;
}

}  // namespace

void BuildGame() {
    AddLateAfternoon();
    Object& town = city::AddCity();
    city::AddAmbience();
    const Visit visit = AddVisit(PlacesIn(city::TheLayout()));
    CreateObject("QualityManager").Add<KavoGame::GlobalComponent::Quality::QualityManager>();
    AddMetro(visit);
    AddLandmarks();
    AddQuests(visit);
    AddCameraVolumes();
    AddPeople(city::TheLayout());
    traffic::AddCityTraffic();
    AddWeaponShop(city::TheLayout(), visit);
    screens::AddHelpOffers();
    AddParkedVehicles(city::TheLayout());
    // Works on the props below `town`, so the city must be there already.
    AddLooseThings(town);
    screens::AddHints(visit.hud);
    // Comes after AddLooseThings, which still changes objects of the town: the stash updates its
    // objects at once, during this call.
    AddStash(town);
}

}  // namespace content
