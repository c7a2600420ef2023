/*
 * Adds what the hero needs to drive: the touch panels, a second camera behaviour, skid marks and
 * four parked vehicles. AddDriving takes the hero's controller from the scene and passes it to the
 * helpers that link the controls and cameras on foot with those for driving. The GameControl made
 * here is looked up later by AddArmour, and the population receives both cameras.
 */
#include "content/art/effects/effects.h"
#include "content/city/layout.h"
#include "content/layers.h"
#include "content/scenes/game_play/game_play.h"
#include "content/screens/controls/control_parts.h"
#include "content/screens/hero/hero_controls.h"
#include "content/screens/mission/car_controls.h"
#include "content/templates/mission/motors.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/camera_input/camera_manager.h"
#include "game/mission/driving/game_control.h"
#include "game/mission/driving/skidmarks.h"
#include "game/mission/driving/vehicle_cameras.h"
#include "game/mission/driving/vehicle_control.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/spawning/ai_contoller.h"
#include "game/mission/traffic/ai_vehicle.h"

namespace content::game_play {

using namespace engine;
using namespace game;
using vehicles::Car;

namespace {

void AddPanels(const GamePlay& scene, const PlayerController& hero) {
    auto& control = CreateObject("GameControl").Add<GameControl>();
    control.controlMode = GameControl::ControlMode::touch;
    // Found by name among the hero's controls, so the hero's UI must have been built with that
    // name.
    control.mainControl = hero._mainUI->FindChild(screens::kHeroControlsName);
    // The look area turns nothing here, but keeps the mouse captured.
    const screens::Part car{"CarPanel", {screens::LookArea(), screens::CarControls("Steering")}};
    car.Hidden().Bind(control.mainControlCar).AddTo(scene.screen.vehicleControls);
    screens::DoorButtons(control).AddTo(scene.screen.hud);
}

void AddVehicleCamera(const GamePlay& scene, const PlayerController& hero) {
    auto& camera = scene.camera.Self().Add<VehicleCamera>();
    // Shares the object of the hero's camera, so it starts disabled to leave the view to that one.
    camera.SetEnabled(false);
    camera.smooth = 0.22f;
    camera.lineOfSightMask = LayerMask::Of({layer::kTerrain, layer::kComplexStaticObject});
    // The same source that plays the city's music, with one clip for walking and one for driving,
    // so the two tunes do not overlap.
    camera.audio = scene.music;
    camera.bgMain = ClipOf(Sound::CityMusic);
    camera.bgDriving = ClipOf(Sound::DrivingMusic);
    scene.population.vehicleCamera = camera;
    scene.population.playerCamera = hero.camManager;
}

void AddSkidmarks() {
    Object& marks = CreateObject("Skidmarks");
    marks.Add<MeshRenderer>(nullptr, effects::SkidMarkMaterial());
    marks.Add<Skidmarks>();
}

/// `offset` is from where the hero starts. It is parked as it is made, for that is when its controller looks.
void Park(std::string name, const Template::Builder& build, Vec3 offset, float yaw, float roll = 0.f) {
    // `build` is copied into the new builder, which runs it first because the AIVehicle must exist
    // before its status can be set. Setting the status after Place would be too late for the
    // controller.
    const Template parked{std::move(name), [build](Object& root) {
                              build(root);
                              root.Get<AIVehicle>()->vehicleStatus = VehicleStatus::EmptyOff;
                          }};
    // The offset follows the world's axes, so the plaza's rotation does not move the vehicles.
    Place(parked).SetLocalPose({city::TheLayout().PlaceNamed("Plaza").position + offset, Euler(0.f, yaw, roll)});
}

/// The drivers' doors face the walk across the plaza.
void ParkVehicles() {
    // At x -3.4 with a yaw of 180, the car's left side points to +x, towards the walk at x 0. The
    // coupe on the other side, at x 3.4, does the same with a yaw of 0.
    Park(
        "Parked car", [](Object& root) { mission::BuildCar(root, Car::Sports); }, {-3.4f, 0.f, -7.f}, 180.f);
    Park(
        "Parked motorbike", [](Object& root) { mission::BuildMotorbike(root); }, {3.6f, 0.f, -7.f}, 180.f);
    Park(
        "Car with manual gears",
        [](Object& root) { mission::BuildCar(root, Car::Coupe).carSetting.automaticGear = false; }, {3.4f, 0.f, 52.f},
        0.f);
    // A roll of 80 lays it nearly flat, and it is placed 0.3 m up.
    Park("Fallen motorbike", mission::BuildFallenMotorbike, {-4.f, 0.3f, 52.f}, 30.f, 80.f);
}

}  // namespace

void AddDriving(const GamePlay& scene) {
    const PlayerController& hero = *scene.hero.Get<PlayerController>();
    AddPanels(scene, hero);
    AddVehicleCamera(scene, hero);
    AddSkidmarks();
    ParkVehicles();
}

}  // namespace content::game_play
