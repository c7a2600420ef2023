/*
 * Builds the two scenes that show the heroes outside a mission. BuildMainMenu puts the robots on a
 * small stage in the city's plaza, and BuildGarage puts each hero's robot, car and eagle on a
 * turntable in a hall. Both walk the roster in order and use the position in it as the hero's
 * number, so the roster and the art must agree on that order. Each model or exhibit starts
 * inactive and is handed to the menu or the shop, and the screens are added last, once those lists
 * are full.
 */
#include "content/scenes/main_menu.h"

#include "content/art/lighting.h"
#include "content/art/people/heroes.h"
#include "content/art/people/motion/posing.h"
#include "content/art/people/skeleton.h"
#include "content/art/props/showroom.h"
#include "content/city/city.h"
#include "content/screens/menus/menu_screens.h"
#include "content/screens/menus/roster.h"
#include "content/sound/sounds.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/state_machine.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/mission/menus/garage.h"
#include "game/mission/pieces/small_behaviours.h"

namespace content {

using namespace engine;
using namespace people;

namespace {

// The machine is cached, so the robots of the garage share one.
Asset<const StateMachine> Cheering() {
    return Cached([] {
        const Stance ready = Stance{}
                                 .Hips(0.f, -0.055f, 0.f)
                                 .Both(Swing{-10.f, 38.f, 21.f, 18.f})
                                 .Left(Plant{{-0.25f, 0.f, 0.07f}, -16.f})
                                 .Right(Plant{{0.25f, 0.f, -0.07f}, 28.f});
        // The poses below all start from ready and change only what they name, so an edit to ready
        // shifts them too.
        const Stance gathered = ready.Hips(0.f, -0.16f, 0.f).Torso(12.f).Both(Swing{25.f, 115.f, 10.f, 30.f});
        const Stance fistUp = ready.Torso(-8.f, -12.f).Head(-14.f).Right(Swing{165.f, 12.f, 14.f});
        const Stance flexed = ready.Torso(-10.f).Head(-6.f).Both(Swing{0.f, 105.f, 85.f, -85.f});
        const auto cheer = [&](Symbol name, const Stance& peak) {
            // The body gathers until 0.4 s, springs past the peak and settles on it at 0.7 s,
            // holds it for a second and is back in ready at 2.2 s.
            return Animate(name,
                           {{0.f, ready}, {0.4f, gathered}, {0.7f, peak, Ease::OutBack}, {1.7f, peak}, {2.2f, ready}});
        };
        return StateMachine::Define([&](StateMachine& machine) {
            machine.Base().Add("Poised", RobotPoised());
            // Each cheer plays once and falls back to the waiting pose.
            machine.Base().Add("Happy_0", cheer("Happy_0", fistUp)).Then("Poised");
            machine.Base().Add("Happy_1", cheer("Happy_1", flexed)).Then("Poised");
        });
    });
}

void Show(Object& object, const Model& model) {
    object.Add<MeshRenderer>(MakeMesh(model.Build()), MakeMaterial());
}

void AddStage(Object& parent, float radius, float height) {
    Show(parent.AddChild("Stage"), showroom::Stage(radius, height));
    // The lights are an object apart from the stage, so that they can circle while it stands
    // still.
    Object& lights = parent.AddChild("Lights");
    Show(lights, showroom::StageLights(radius));
    auto& spin = lights.Add<game::AutoRotate>();
    spin.axis = game::AutoRotate::Axis::Y;
    spin.speedRotate = 12.f;
}

// The ears and the music sit on the camera's object, so a scene should call this once. The camera
// is returned for further settings.
Camera& AddView(Object& object, float fieldOfView, Sound music) {
    object.Add<SoundListener>();
    object.Add<SoundSource>(
        SoundSettings{.clip = ClipOf(music), .looping = true, .playsOnEnable = true, .group = SoundGroup::Music});
    Camera& camera = object.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    return camera;
}

void BuildMainMenu() {
    constexpr Vec3 kHeroPlace{-0.45f, 0.66f, 33.f};  // where the menu puts the hero
    AddLateAfternoon().Self().Add<game::SkyboxRotate>();
    // The city moves to the hero and not the other way round, so the camera and the stage can keep
    // fixed numbers. With the plaza at (10, 0, 5), the city would shift by (-10.45, 0, 28).
    city::AddCity().Move(Flat(kHeroPlace) - city::TheLayout().PlaceNamed("Plaza").position);
    AddView(CreateObject("Camera", {-1.15f, 1.35f, 29.2f}, Euler(-3.5f, 0.f, 0.f)), 42.f, Sound::MenuTheme);

    auto& menu = CreateObject("CanvasManagment").Add<game::CanvasManagment>();
    Object& preview = CreateObject("Preview", kHeroPlace);
    menu._skeinmanControl = preview;
    // The stage is as high as the hero's place is above the ground, so it fills the space under
    // the feet.
    AddStage(preview, 0.85f, kHeroPlace.y);

    menu.characters = screens::Roster();
    // The loop goes by reference because skinsObject below must be stored in the menu's own
    // entries; a copy would lose it.
    for (int hero = 0; game::Character & character : menu.characters) {
        // A yaw of 180 would face the camera squarely, and 200 turns the hero 20 degrees off it.
        Object& model = preview.AddChild(character.Name, kZero, Euler(0.f, 200.f, 0.f)).SetActive(false);
        AddRobot(model, hero++);
        model.Add<ClipPlayer>().Play(RobotPoised());
        character.skinsObject = model;
    }
    screens::AddMainMenu(menu);
}

/// All three forms of one hero, and its name on the screen.
Object& AddExhibit(Object& turntable, int hero, const game::Character& character) {
    Object& exhibit = turntable.AddChild(character.Name).SetActive(false);
    Object& robot = exhibit.AddChild("Robot", {-0.45f, 0.f, -2.f}, Euler(0.f, 180.f, 0.f));
    AddRobot(robot, hero);
    // The right side of an assignment is evaluated first, so the Animator is already on the robot
    // when Randomanimation is added.
    robot.Add<game::Randomanimation>()._anim = robot.Add<Animator>(Cheering(), HumanSkeleton());
    AddHeroCar(exhibit.AddChild("Car", {2.f, 0.f, 0.8f}, Euler(0.f, 205.f, 0.f)), hero);
    Object& eagle = exhibit.AddChild("Eagle", {-2.f, 0.8f, 0.9f}, Euler(0.f, 150.f, 0.f));
    AddEagle(eagle, hero);
    eagle.Add<ClipPlayer>().Play(EagleHover());
    // As a child of the exhibit, the caption appears and disappears with it.
    screens::AddHeroCaption(character).SetParent(exhibit, Keep::LocalPose);
    return exhibit;
}

void BuildGarage() {
    constexpr float kStageHeight = 0.3f;
    constexpr float kStageRadius = 4.f;
    constexpr float kViewDistance = 7.6f;
    constexpr float kViewPitch = 9.f;
    Atmosphere& air = Atmosphere::Current();
    air.sun = {.direction = Normalized(Vec3{0.35f, -0.75f, 0.55f}), .color = palette::kSunlight};
    air.fill.fromAbove = palette::kSkyFill;

    // The hall sinks by the height of the stage, which leaves the top of the stage at zero, where
    // the exhibits stand.
    Object& hall = CreateObject("Hall", kDown * kStageHeight);
    Show(hall, showroom::Hall());
    hall.Add<game::ParallaxEffect>().moveModifier = 0.3f;

    // The camera hangs behind a pivot 1 m above the stage, so tilting the pivot swings the view
    // around that point.
    Object& eye = CreateObject("Pivot", kUp, Euler(kViewPitch, 0.f, 0.f)).AddChild("Camera", kBack * kViewDistance);
    AddView(eye, 40.f, Sound::MenuLounge).background = Background::Color;
    auto& orbit = eye.Add<game::RotateHelicopter>();
    // The distance and the pitch repeat the pose given above, so that the orbit starts from the
    // view that is already there. The pitch goes into y.
    orbit._CameraDistance = kViewDistance;
    orbit.MouseSensitivity = 0.12f;
    orbit._LocalRotation.y = kViewPitch;

    auto& shop = CreateObject("ShopPlayer").Add<game::ShopPlayer>();
    Object& turntable = CreateObject("Turntable");
    shop._listPlayerObj = turntable;
    AddStage(turntable, kStageRadius, kStageHeight);
    // The box is centred 1 m up and reaches from 0.1 m below the top of the stage to 2.1 m above
    // it.
    turntable.Add<BoxCollider>(Vec3{5.f, 2.2f, 5.f}, kUp);
    turntable.Add<game::Roate3D>().m_Transform = turntable;

    for (int hero = 0; const game::Character& character : screens::Roster()) {
        // The exhibits and the prices are parallel lists, so both must grow in the same turn of
        // the loop.
        shop._listPlayer.emplace_back(AddExhibit(turntable, hero++, character));
        shop._characterPrice.push_back(character.price);
    }
    screens::AddGarageScreen(shop);
}

}  // namespace

// Only this scene builds the city, so only this one passes the city's preparations along.
SceneDefinition MainMenuScene() {
    return {"MainMenu", BuildMainMenu, city::Preparations()};
}

SceneDefinition GarageScene() {
    return {"Garage", BuildGarage};
}

}  // namespace content
