/*
 * Creates the in-game display, links it to the control panels and adds the dashboard, then the
 * maps that suit the mode.
 */
#include "content/screens/mission/dashboard.h"

#include "content/scenes/game_play/game_play.h"
#include "game/mission/hud/game_ui.h"
#include "game/mission/level/level_manager.h"

namespace content::game_play {

using namespace engine;
using namespace game;

void AddDashboardAndMaps(const GamePlay& scene) {
    Object& object = CreateObject("GameUI");
    auto& display = object.Add<GameUI>();
    object.Add<GameUIUpdater>();
    display.panels.playerControl = scene.screen.controls;
    display.panels.vehicleControl = scene.screen.vehicleControls;
    screens::Dashboard(display).AddTo(scene.screen.hud);
    // Only the maps of free mode are given the display; a mission's map needs just the scene.
    if (LevelManager::IsFreeMode()) {
        AddFreeModeMaps(scene, display);
    } else {
        AddMissionMap(scene);
    }
}

}  // namespace content::game_play
