#pragma once

#include "content/screens/controls/control_panels.h"
#include "content/screens/controls/key_map.h"
#include "engine/ui/artwork.h"

namespace engine {
class Animator;
}
namespace game {
class MenuPanelManager;
}

namespace KavoGame::Character::CharacterController {
class FactionsManager;
class Player;
}  // namespace KavoGame::Character::CharacterController

namespace content::screens {

/// The side of the small map, in the top right corner.
inline constexpr float kMiniMapSize = 176.f;

struct CityHud {
    engine::Object& canvas;
    /// Shows one of the canvas's panels at a time: play, the upgrades, death.
    game::MenuPanelManager& panels;
    /// The panel that shows during play. The middle of its top edge is free.
    engine::Object& play;
    ControlPanels controls;
    /// A column beside the small map, for the buttons that open panels.
    engine::Object& tools;
};

/// The screens of a visit to the city: the controls, the readouts of `player`, the message feed and the upgrade screen.
CityHud AddCityHud(KavoGame::Character::CharacterController::Player& player,
                   KavoGame::Character::CharacterController::FactionsManager& factions);

/// Pauses the game and shows `panel`, one of the canvas's.
void PauseInto(game::MenuPanelManager& panels, engine::Ref<engine::Animator> panel);
/// Back to play.
void ResumePlay(game::MenuPanelManager& panels);
/// Adds a button to `hud.tools`.
engine::Object& AddTool(const CityHud& hud, std::string name, engine::ui::Icon icon, const keys::Action& key,
                        engine::Delegate<> action);

}  // namespace content::screens
