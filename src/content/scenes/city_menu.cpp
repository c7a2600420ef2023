/*
 * Builds three scenes: the city's menu, a performance test and a small bonus island. Each
 * definition at the end pairs a scene name with the function that fills it. The test runs a frame
 * rate test and a load of tumbling props together in the real city, then offers exits to the menu,
 * the bonus scene and the game. The test and the island share the circling camera and the late
 * afternoon light.
 */
#include "content/scenes/city_menu.h"

#include "content/art/kit/palette.h"
#include "content/art/kit/shapes.h"
#include "content/art/lighting.h"
#include "content/city/city.h"
#include "content/city/layout.h"
#include "content/layers.h"
#include "content/screens/city/city_menu_screens.h"
#include "content/templates/managers.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/levels/ui_game.h"
#include "game/core/menus/menu_panel_manager.h"
#include "game/core/quality/performance_detecting.h"
#include "game/core/scene_flow/async_scene_loader.h"
#include "game/core/scene_flow/load_scene_controller.h"
#include "game/mission/pieces/small_behaviours.h"

namespace content {

using namespace engine;
using namespace KavoGame::GlobalComponent;
using game::LoadSceneController;
using game::Constants::Scenes;

namespace {

// Both tests use it, so they measure over the same span.
constexpr float kTestSeconds = 5.f;

// An object may get several of these, so the caller has to keep the reference to tell them apart.
LoadSceneController& AddExit(Object& object, Scenes scene) {
    auto& exit = object.Add<LoadSceneController>();
    exit.SceneToLoad = scene;
    return exit;
}

void BuildCityMenu() {
    Place(templates::MusicPlayer());
    Object& object = CreateObject("Menu");
    auto& panels = object.Add<game::MenuPanelManager>();
    object.Add<PerformanceDetectingManager>().MenuPanelManager = panels;
    AddExit(object, Scenes::PerformanceDetecting);
    screens::AddCityMenu(panels);
}

/// Circles slowly round `center`.
void AddCirclingCamera(Vec3 center, float distance, float pitch) {
    Object& pivot = CreateObject("Pivot", center);
    auto& spin = pivot.Add<game::AutoRotate>();
    spin.axis = game::AutoRotate::Axis::Y;
    spin.speedRotate = 6.f;
    // The same pitch turns both the offset and the view, so the eye looks straight at the pivot
    // from any distance. As a child of the pivot it is carried round by the spin.
    Object& eye = pivot.AddChild("Camera", Euler(pitch, 0.f, 0.f) * kBack * distance, Euler(pitch, 0.f, 0.f));
    eye.Add<SoundListener>();
    eye.Add<Camera>();
}

Template Tumbling(Prop prop) {
    // The prop is captured by value, because the builder outlives this call. The ordinary prop is
    // built first and then given a body, so its template stays as it is elsewhere.
    return {"Tumbling " + TemplateOf(prop).Name(), [prop](Object& root) {
                TemplateOf(prop).BuildOn(root);
                root.SetLayer(layer::kSmallDynamic).Add<Body>(20.f);
            }};
}

InstantiateTest& AddLoad(Vec3 center) {
    auto& load = CreateObject("InstantiateTest", center).Add<InstantiateTest>();
    load.IsNotReturnResults = true;
    load.DetectingTime = kTestSeconds;
    load.InstantiateObjects = {Tumbling(Prop::Crate), Tumbling(Prop::Barrel), Tumbling(Prop::TrafficCone)};
    load.MaxObjectOnScene = 80.f;
    load.InstantiateObjectsCount = 240.f;
    for (int i = 0; i < 36; ++i) {
        // Steps of 50 degrees meet no bearing twice in 36 points, so the drops spread over the
        // whole ring while neighbours in the list lie far apart. The distances run 5, 7, 9, 11 and
        // start again.
        const Quat turn = Euler(0.f, static_cast<float>(i) * 50.f, 25.f);
        load.InstantiatePoints.emplace_back(
            load.Self().AddChild("Point", turn * kForward * (5.f + static_cast<float>(i % 4) * 2.f) + kUp * 6.f, turn));
    }
    return load;
}

// The city itself is what is measured.
void BuildPerformanceTest() {
    const Vec3 center = city::TheLayout().PlaceNamed("Plaza").position + kForward * 20.f;
    AddLateAfternoon();
    city::AddCity();
    // The eye circles about 20.7 m out, beyond the furthest drop point at 11 m, so the falling
    // props stay in front of it.
    AddCirclingCamera(center + kUp * 3.f, 21.f, 9.f);

    auto& frames = CreateObject("FpsTest").Add<FpsTest>();
    frames.DetectingTime = kTestSeconds;
    frames.MaxFps = 48.f;  // the game never draws more than 50

    Object& object = CreateObject("PerformanceDetecting");
    auto& test = object.Add<PerformanceDetecting>();
    // Both tests are in one group, so the frame rate belongs with the load.
    test.TestGroups = {{"City", {frames, AddLoad(center)}}};
    test.MainMenuLoader = AddExit(object, Scenes::Menu);
    test.BonusGameLoader = AddExit(object, Scenes::BonusGame);
    // Only this exit gets a loading screen, whose loader has to be placed first.
    LoadSceneController& anyway = AddExit(object, Scenes::Game);
    anyway.Loader = Place(templates::LoadingScreen()).Get<game::AsyncSceneLoader>();
    screens::AddPerformanceTestScreen(test, anyway);
}

void BuildBonus() {
    constexpr float kRadius = 15.f;
    AddLateAfternoon();
    // Grass and sand are equally thick and the sand lies 0.3 lower, so it shows as a rim 2 m wide.
    // The sea reaches far past both.
    const Model island{Cylinder(kRadius, 1.f, 28).Paint(palette::kYoungLeaf).At({0.f, -0.5f, 0.f}),
                       Cylinder(kRadius + 2.f, 1.f, 28).Paint(palette::kSand).At({0.f, -0.8f, 0.f}),
                       Cylinder(400.f, 0.1f, 24).Paint(palette::kSea).Gloss(0.6f).At({0.f, -0.6f, 0.f})};
    CreateObject("Island").Add<MeshRenderer>(MakeMesh(island.Build()), MakeMaterial());
    Place(TemplateOf(Prop::Bandstand));
    constexpr std::array kRound{Prop::CherryTree, Prop::Bench, Prop::FlowerBed, Prop::Palm, Prop::ParkLamp, Prop::Bush};
    // Twelve props at 30 degrees close the circle. Each kind comes twice, six steps or 180 degrees
    // apart, at 11.5 m and facing the middle.
    for (std::size_t i = 0; i < 2 * kRound.size(); ++i) {
        const Quat inwards = Euler(0.f, static_cast<float>(i) * 30.f, 0.f);
        Place(TemplateOf(kRound[i % kRound.size()])).SetLocalPose({inwards * kBack * (kRadius - 3.5f), inwards});
    }
    AddCirclingCamera(kUp * 2.5f, 25.f, 12.f);

    Object& object = CreateObject("UIGame");
    object.Add<game::UIGame>();
    screens::AddBonusScreen(object.Add<game::LoadExamples>());
}

}  // namespace

SceneDefinition CityMenuScene() {
    return {"Menu", BuildCityMenu};
}

SceneDefinition PerformanceTestScene() {
    // The only one of the three scenes that adds the city, and so the only one with the city's
    // preparations.
    return {"PerformanceDetecting", BuildPerformanceTest, city::Preparations()};
}

SceneDefinition BonusScene() {
    return {"BonusGame", BuildBonus};
}

}  // namespace content
