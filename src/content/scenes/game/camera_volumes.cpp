/*
 * Puts invisible boxes at three landmarks of the city that change the camera: it comes closer at
 * the arch, takes the crouching mode under the bandstand and shakes at the metro entrance.
 * AddVolume makes the box, and the caller fills in what its type of event needs.
 */
#include "content/city/layout.h"
#include "content/layers.h"
#include "content/scenes/game/services.h"
#include "engine/physics/collider.h"
#include "game/camera_input/events/camera_event.h"

namespace content {
namespace {

using namespace engine;
using namespace KavoGame::Character;
using Events::CameraEvent;
using Events::EventType;

/// It stands on the middle of the first prop of that kind.
CameraEvent& AddVolume(Prop prop, Vec3 size, EventType type) {
    // The layout must hold at least one prop of this kind, as the result of the search is used
    // unchecked.
    const Pose& pose = std::ranges::find(city::TheLayout().props, prop, &city::PlacedProp::prop)->pose;
    Object& object = CreateObject(fmt::format("Camera at the {}", DesignOf(prop).name), pose.position, pose.rotation);
    // Raised by half its height, so the box stands on the ground: the arch's reaches from 0 to 6
    // m.
    object.SetLayer(layer::kIgnoredByRays).Add<BoxCollider>(size, kUp * (size.y / 2.f)).SetTrigger(true);
    auto& event = object.Add<CameraEvent>();
    event.Type = type;
    return event;
}

}  // namespace

void AddCameraVolumes() {
    CameraEvent& closer = AddVolume(Prop::Arch, {9.f, 6.f, 8.f}, EventType::ConfigParam);
    closer.StringParam0 = "Distance";
    closer.ConfigParamValueType = Config::ConfigValue::Range;
    closer.ConfigParamFloat = 2.5f;
    closer.SmoothFloatParams = closer.RestoreOnExit = true;
    closer.SmoothTimeout = 1.f;

    CameraEvent& underTheRoof = AddVolume(Prop::Bandstand, {6.f, 3.f, 6.f}, EventType::ConfigMode);
    underTheRoof.StringParam0 = "Crouch";
    underTheRoof.RestoreOnExit = true;

    // A train passes below.
    AddVolume(Prop::MetroEntrance, {4.f, 3.f, 2.f}, EventType::Effect).CameraEffect = Effects::Type::Earthquake;
}

}  // namespace content
