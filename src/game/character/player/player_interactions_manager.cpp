#include "game/character/player/player_interactions_manager.h"

#include "engine/scene/object.h"
#include "game/character/player/player.h"

namespace KavoGame::Character {

using namespace engine;

void PlayerInteractionsManager::OnCreate() {
    if (!instance) instance = this;
}

Ref<CharacterController::Player> PlayerInteractionsManager::Player() {
    if (!player) player = FindComponent<CharacterController::Player>();
    return player;
}

}  // namespace KavoGame::Character
