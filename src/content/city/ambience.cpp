#include "content/city/ambience.h"

#include "content/city/layout.h"
#include "content/sound/sounds.h"
#include "content/templates/managers.h"
#include "game/core/sound/ambient_sound_point.h"

namespace content::city {
namespace {

using namespace engine;
using KavoGame::GlobalComponent::AmbientSoundPoint;

struct Zone {
    const char* place;
    Sound sound;
    float radius;
};

constexpr Zone kZones[] = {
    {"Park", Sound::Park, 110.f},     {"Garden Lane", Sound::Park, 90.f}, {"Quay", Sound::Harbour, 140.f},
    {"Beach", Sound::Harbour, 120.f}, {"Seawall", Sound::Harbour, 90.f},  {"Freight Yard", Sound::Yard, 100.f},
    {"Airfield", Sound::Yard, 120.f},
};

constexpr float kStreetsRadius = 3.f * kBoundary;  // so that they are hardly fainter at the shore
constexpr float kStreetsUnderOthers = 0.25f;
constexpr float kStationRadius = 9.f;  // how far it is heard until it starts
/// Metres of a stairwell's box above the street, so that one who sets foot on the top step is in it.
constexpr float kStationHeadroom = 2.5f;

AmbientSoundPoint& AddZone(Object& object, Sound sound, float radius) {
    auto& zone = object.Add<AmbientSoundPoint>();
    zone.SwitchingDistance = radius;
    zone.AmbiantPointPrefab = templates::AmbientSource();
    zone.AmbientPoints = {{.Name = object.Name(), .AmbientSound = ClipOf(sound)}};
    return zone;
}

/// The station is heard from the moment one goes down its stairs until one has come up again.
void AddStation(Object& parent, const MetroStation& station, const Rect& stairwell) {
    const float bottom = station.landing.y;
    const float top = kGroundLevel + kStationHeadroom;
    Object& stairs = parent.AddChild(station.entrance.name, AtHeight(stairwell.Center(), (bottom + top) / 2.f));
    AmbientSoundPoint& zone = AddZone(stairs, Sound::MetroStation, kStationRadius);
    zone.CurrZoneType = AmbientSoundPoint::ZoneType::Box;
    zone.BoxRect = {stairwell.Size().x, top - bottom, stairwell.Size().y};
}

}  // namespace

void AddAmbience() {
    Object& root = CreateObject("Ambience");
    root.AddChild(std::string{AmbientSoundPoint::PointsParetName});
    Object& streets = root.AddChild("Streets");
    AddZone(streets, Sound::Streets, kStreetsRadius).AmbientPoints.front().MinVolume = kStreetsUnderOthers;

    for (const auto& [place, sound, radius] : kZones)
        AddZone(streets.AddChild(place, TheLayout().PlaceNamed(place).position), sound, radius);
    const Layout& layout = TheLayout();
    for (std::size_t i = 0; i < layout.stations.size(); ++i)
        AddStation(streets, layout.stations[i], layout.stairwells[i]);
}

}  // namespace content::city
