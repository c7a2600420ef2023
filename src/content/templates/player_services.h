#pragma once

#include "content/templates/camera_rig.h"
#include "game/character/factions/factions_manager.h"

namespace content {

struct PlayerServices {
    CameraRig camera;
    KavoGame::Character::CharacterController::FactionsManager& factions;
};

/// What the player needs of any scene, but for its screens: the camera rig, the pools, sectors and sounds, the
/// factions, and the `PlayerInteractionsManager`. Place `player` first, because the camera starts behind it.
PlayerServices AddPlayerServices(engine::Object& player);

}  // namespace content
