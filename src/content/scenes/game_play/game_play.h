#pragma once

#include "content/levels/level.h"
#include "content/screens/mission/mission_screen.h"
#include "engine/host/game_definition.h"

namespace engine {
class Camera;
class SoundSource;
}  // namespace engine
namespace game {
class AIContoller;
class GameUI;
class KavoManager;
}  // namespace game

// The scene of the missions and of the free mode. To add to it, write a function that takes a `GamePlay` in a file of
// this folder, and call it from `BuildGamePlay`.
namespace content::game_play {

/// The plan of the city on the map's layer, and the camera that looks down on it from above the hero.
struct Map {
    engine::Object& plane;
    engine::Camera& camera;
};

/// What every part of the scene can build on.
struct GamePlay {
    screens::MissionScreen screen;
    engine::Object& hero;
    engine::Camera& camera;
    Map map;
    engine::SoundSource& music;
    game::KavoManager& spawner;
    game::AIContoller& population;
    game::LevelManager& levelManager;
};

engine::SceneDefinition Scene();
/// "FreeMode", "Level1", "Level2" and so on: the same scene, as the menu starts it for each.
std::vector<engine::SceneShortcut> Shortcuts();

/// Builds it for `LevelManager::mode` and for the stored current level, which counts in `table`.
void BuildGamePlay(std::span<const levels::Level> table);

/// What lets the hero get into vehicles and drive them, and those that stand ready at the plaza.
void AddDriving(const GamePlay& scene);
/// The nodes, junctions and lights that the traffic follows.
void AddRoads();
/// Traffic, and in the free mode pedestrians and the police.
void AddPopulation(const GamePlay& scene);
Map AddMap();
/// After the rest of the HUD. It calls one of the next two.
void AddDashboardAndMaps(const GamePlay& scene);
/// The mini-map has north at its top.
void AddMissionMap(const GamePlay& scene);
/// The mini-map turns with the hero, and opens into a full map.
void AddFreeModeMaps(const GamePlay& scene, game::GameUI& display);
/// The tank and the helicopter, with their controls. They remove themselves from a mission.
void AddArmour(const GamePlay& scene);
/// Under a level's root: the helicopter that drops the hero at a named place of the city.
void AddIntroRide(const GamePlay& scene, engine::Object& level, std::string_view destination);
/// With the pool and the clip player that it and the hero need.
game::KavoManager& AddSpawner();

}  // namespace content::game_play
