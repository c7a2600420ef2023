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
constexpr float kStationRadius = 9.f;

AmbientSoundPoint::AmbientPoint& AddZone(Object& object, Sound sound, float radius) {
    auto& zone = object.Add<AmbientSoundPoint>();
    zone.SwitchingDistance = radius;
    zone.AmbiantPointPrefab = templates::AmbientSource();
    zone.AmbientPoints = {{.Name = object.Name(), .AmbientSound = ClipOf(sound)}};
    return zone.AmbientPoints.front();
}

}  // namespace

void AddAmbience() {
    Object& root = CreateObject("Ambience");
    root.AddChild(std::string{AmbientSoundPoint::PointsParetName});
    Object& streets = root.AddChild("Streets");
    AddZone(streets, Sound::Streets, kStreetsRadius).MinVolume = kStreetsUnderOthers;

    for (const auto& [place, sound, radius] : kZones)
        AddZone(streets.AddChild(place, TheLayout().PlaceNamed(place).position), sound, radius);
    for (const MetroStation& station : TheLayout().stations)
        AddZone(streets.AddChild(station.entrance.name, station.landing), Sound::MetroStation, kStationRadius);
}

}  // namespace content::city
