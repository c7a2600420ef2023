#pragma once

#include "game/character/player/player_die_manager.h"

namespace content::screens {

/// The black screen of a death, as one of the panels of `panels`.
KavoGame::Character::CharacterController::PlayerDieManager::UILinks AddDeathPanel(engine::Object& canvas,
                                                                                  game::MenuPanelManager& panels);

}  // namespace content::screens
