#pragma once

#include "content/levels/level.h"
#include "engine/base/per_run.h"

namespace engine {
class Texture;
}
namespace game {
class UIManager;
}

// The interface of "GamePlay".
namespace content::screens {

/// The canvas and its layers, from back to front. Each covers the screen.
struct MissionScreen {
    engine::Object& canvas;
    /// The hero's own, in any form.
    engine::Object& controls;
    engine::Object& vehicleControls;
    /// Readouts, and the buttons among them.
    engine::Object& hud;
    /// What stands over things in the world. At the edge of the screen it would be lost behind the readouts.
    engine::Object& marks;
    /// The briefing, and what covers the game and takes its controls away.
    engine::Object& panels;
};

MissionScreen AddMissionScreen();

/// Health, coins, the objective, the map, wanted stars and the pause button. `level` is null in the free mode.
void AddMissionHud(const MissionScreen& screen, game::UIManager& hud, game::LevelManager& levels,
                   const levels::Level* level, const engine::Asset<engine::Texture>& map);

/// The pause screen, the offer of revival, and all that ends a game.
void AddMissionPanels(const MissionScreen& screen, game::UIManager& hud, game::LevelManager& levels);

/// For `Marker::uiMarker`.
engine::Template ObjectiveMark();

}  // namespace content::screens
