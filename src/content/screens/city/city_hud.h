#pragma once

#include "content/screens/controls/control_panels.h"

namespace game {
class MenuPanelManager;
}

namespace KavoGame::Character::CharacterController {
class FactionsManager;
class Player;
}  // namespace KavoGame::Character::CharacterController

namespace content::screens {

struct CityHud {
    engine::Object& canvas;
    /// Shows one of the canvas's panels at a time: play, the upgrades, death.
    game::MenuPanelManager& panels;
    /// The panel that shows during play. Its top right corner and the middle of its top edge are free.
    engine::Object& play;
    ControlPanels controls;
};

/// The screens of a visit to the city: the controls, the readouts of `player`, the message feed and the upgrade screen.
CityHud AddCityHud(KavoGame::Character::CharacterController::Player& player,
                   KavoGame::Character::CharacterController::FactionsManager& factions);

}  // namespace content::screens
