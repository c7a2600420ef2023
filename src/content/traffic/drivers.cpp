/*
 * Puts together the two kinds of driver that move cars: a civil one with a single trigger box on
 * its root, and a police autopilot with a navigation agent and a set of collision sensors as
 * children. Both get their engine sound from the same helper. The builders add the components and
 * fill in their settings, and the driving itself is left to those components.
 */
#include "content/traffic/drivers.h"

#include "content/city/city.h"
#include "content/layers.h"
#include "engine/audio/sound_source.h"
#include "engine/base/enum_names.h"
#include "engine/navigation/agent.h"
#include "engine/physics/collider.h"
#include "game/core/sound/base_sound_controller.h"
#include "game/vehicles_traffic/police/autopilot.h"
#include "game/vehicles_traffic/traffic/traffic_driver.h"

namespace content::traffic {
namespace {

using namespace engine;
using KavoGame::Traffic::TrafficDriver;
using KavoGame::Vehicle::Autopilot;
using KavoGame::Vehicle::CollisionTrigger;

SoundSource& AddEngineSound(Object& root) {
    auto& source = root.Add<SoundSource>(SoundSettings{.volume = 0.6f,
                                                       .looping = true,
                                                       .reach = Reach::Point,
                                                       .nearDistance = 5.f,
                                                       .farDistance = 60.f,
                                                       .doppler = 1.f});
    root.Add<game::BaseSoundController>().IsInGameSound = true;
    return source;
}

void BuildCivilDriver(Object& root) {
    // The box sits on the root itself, so the layer has to be set there. As a trigger it reports
    // what it touches without pushing it.
    root.SetLayer(layer::kTrafficSensor).Add<BoxCollider>(Vec3{1.8f, 1.4f, 2.f}).SetTrigger(true);
    root.Add<TrafficDriver>().EngineAudioSource = AddEngineSound(root);
}

Object& AddSensors(Object& root) {
    Object& sensors = root.AddChild("Triggers").SetLayer(layer::kCollisionSensor);
    // One child for each member of the enum, named after it, so a new kind of sensor gets its
    // object without a change here. They all start at the parent's origin with the same box, and
    // differ in name and type alone.
    for (const auto& [kind, name] : kMembersOf<CollisionTrigger::Sensor>) {
        Object& sensor = sensors.AddChild(std::string{name});
        sensor.Add<BoxCollider>(Vec3{0.6f, 1.f, 1.f}).SetTrigger(true);
        sensor.Add<CollisionTrigger>().SensorType = kind;
    }
    return sensors;
}

void BuildAutopilot(Object& root) {
    using namespace layer;
    // The agent lives on a child, so that it has a transform of its own apart from the
    // autopilot's.
    auto& navigator = root.AddChild("Navigator").Add<NavigationAgent>();
    navigator.lookAhead = 12.f;
    navigator.corneringSpeed = 9.f;
    auto& autopilot = root.Add<Autopilot>();
    AddEngineSound(root);
    autopilot.RoadAreaName = city::kRoadArea;
    // Hands over the parent of the sensors, not the sensors one by one.
    autopilot.Triggers = AddSensors(root);
    autopilot.DropPassengersBlockingLayer = LayerMask::Of({kBigDynamic, kSimpleStaticObject, kComplexStaticObject});
}

}  // namespace

Template CivilDriver() {
    return {"TrafficDriver", BuildCivilDriver};
}

Template PoliceAutopilot() {
    return {"Autopilot", BuildAutopilot};
}

}  // namespace content::traffic
