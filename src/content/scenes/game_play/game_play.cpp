/*
 * Builds the whole mission scene, either for one level of the table or for free roaming.
 * PlayedLevel makes that choice once, and the resulting pointer, null when no level is played,
 * steers the start pose, the interface and the levels. BuildGamePlay collects the shared parts in
 * a GamePlay value and passes it to each step that follows. Scene wraps this up for the engine,
 * and Shortcuts offers direct ways in by setting the mode or the level before the scene is built.
 */
#include "content/scenes/game_play/game_play.h"

#include "content/art/lighting.h"
#include "content/city/ambience.h"
#include "content/city/city.h"
#include "content/city/layout.h"
#include "content/screens/kit/kit.h"
#include "content/screens/mission/shared_panels.h"
#include "content/sound/sounds.h"
#include "content/templates/hero/hero.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "game/mission/hud/marker.h"
#include "game/mission/hud/ui_manager.h"
#include "game/mission/level/level_manager.h"
#include "game/mission/menus/rate_game.h"
#include "game/mission/pieces/small_behaviours.h"
#include "game/mission/save/game_configration.h"
#include "game/mission/spawning/ai_contoller.h"

namespace content::game_play {
namespace {

using namespace engine;
using namespace game;

/// On the plaza, facing where the level leads.
Pose StartPose(const levels::Level* played) {
    const city::Place& plaza = city::TheLayout().PlaceNamed("Plaza");
    // These cases keep the plaza's own direction. A level on the plaza itself must be among them,
    // since the vector to its place would be zero and give no direction to look in.
    if (!played || played->opensWithRide || played->place == plaza.name) return {plaza.position, plaza.Rotation()};
    // Flat drops the difference in height, so the hero looks level: a place due +x of the plaza
    // gives a yaw of 90.
    return {plaza.position, LookRotation(Flat(city::TheLayout().PlaceNamed(played->place).position - plaza.position))};
}

SoundSource& AddMusic() {
    return CreateObject("Music").Add<SoundSource>(SoundSettings{
        .clip = ClipOf(Sound::CityMusic), .looping = true, .playsOnEnable = true, .group = SoundGroup::Music});
}

LevelManager& AddLevelManager(const Hero& hero) {
    Object& object = CreateObject("LevelManager");
    object.Add<SoundSource>(SoundSettings{.clip = ClipOf(Sound::Back)});
    auto& manager = object.Add<LevelManager>();
    object.Add<ql_LevelManager>();
    manager.Player = hero.object;
    manager.Joystick = hero.stick;
    manager.rate5Star = screens::AddRatePanel().main;
    manager.Loading = screens::AddLoadingPanel();
    return manager;
}

void AddInterface(const GamePlay& scene, const levels::Level* played) {
    auto& hud = CreateObject("UIManager").Add<UIManager>();
    screens::AddMissionHud(scene.screen, hud, scene.levelManager, played, scene.map.camera.target);
    screens::AddMissionPanels(scene.screen, hud, scene.levelManager);

    auto& marker = scene.camera.Self().Add<Marker>();
    marker.camMain = scene.camera;
    marker.canvas = scene.screen.marks;
    marker.uiMarker = screens::ObjectiveMark();
    marker.offset = kUp * 2.3f;
    marker.minX = 48.f;
    marker.minY = 112.f;
    // The areas that hold controls and panels, which the objective's mark must not cover.
    marker.keepOutOf = {scene.screen.controls, scene.screen.vehicleControls, scene.screen.hud, scene.screen.panels};
    AddDashboardAndMaps(scene);
}

/// Only the level that is played gets its people and things, so the length of the table costs nothing.
void AddLevels(const GamePlay& scene, std::span<const levels::Level> table, const levels::Level* played) {
    Object& parent = CreateObject("Levels");
    for (const levels::Level& level : table) {
        LevelController& controller = levels::AddLevel(level, parent, &level == played);
        // Added for every level, played or not, so that positions in Levels match those in the
        // table.
        scene.levelManager.Levels.emplace_back(controller);
        // Compared by address, not by content, so `played` must point into this same table.
        if (&level == played && level.opensWithRide) AddIntroRide(scene, controller.Self(), level.place);
    }
}

const levels::Level* PlayedLevel(std::span<const levels::Level> table) {
    const auto index = static_cast<std::size_t>(GameConfigration::CurrentLevel());
    // Free mode and an index past the end both give null: with 10 levels, index 9 is the last one
    // played and 10 gives none. A negative level becomes a huge number in the cast above and also
    // ends up here.
    return LevelManager::IsFreeMode() || index >= table.size() ? nullptr : &table[index];
}

}  // namespace

void BuildGamePlay(std::span<const levels::Level> table) {
    const levels::Level* played = PlayedLevel(table);
    AddLateAfternoon();
    city::AddCity();
    const screens::MissionScreen screen = screens::AddMissionScreen();
    // The screen comes first because the hero's controls are placed on it.
    const Hero hero = AddHero(StartPose(played), screen.controls);
    city::AddAmbience();

    // The members are initialised in the order written, so the map, the music and the spawner
    // exist before the level manager.
    const GamePlay scene{.screen = screen,
                         .hero = hero.object,
                         .camera = hero.camera,
                         .map = AddMap(),
                         .music = AddMusic(),
                         .spawner = AddSpawner(),
                         .population = CreateObject("AIContoller").Add<AIContoller>(),
                         .levelManager = AddLevelManager(hero)};
    AddRoads();
    AddPopulation(scene);
    // Has to come before AddArmour, which searches for the GameControl made here, and after the
    // population, whose cameras it fills in.
    AddDriving(scene);
    AddArmour(scene);
    AddInterface(scene, played);
    AddLevels(scene, table, played);
}

SceneDefinition Scene() {
    return {"GamePlay", [] { BuildGamePlay(levels::Campaign()); }, city::Preparations()};
}

std::vector<SceneShortcut> Shortcuts() {
    std::vector<SceneShortcut> shortcuts{
        {"FreeMode", "GamePlay", [] { *LevelManager::mode = LevelManager::kFreeMode; }}};
    const auto count = static_cast<int>(levels::Campaign().size());
    for (int index = 0; index < count; ++index) {
        // `index` is captured by value, as the loop has ended by the time a shortcut is used.
        // Names count from 1 and levels from 0, so "Level1" sets level 0.
        shortcuts.push_back(
            {fmt::format("Level{}", index + 1), "GamePlay", [index] { GameConfigration::SetCurrentLevel(index); }});
    }
    return shortcuts;
}

}  // namespace content::game_play
