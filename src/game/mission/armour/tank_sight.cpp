/*
 * Trades the aiming service's layers for its own; the second swap puts the old ones back.
 */
#include "game/mission/armour/tank_sight.h"

#include "game/character/aiming/target_manager.h"

namespace game {

void TankSight::SwapLayers() {
    using KavoGame::Character::CharacterController::TargetManager;
    if (const auto aiming = TargetManager::Instance()) std::swap(aiming->layerAutoAim, layers);
}

}  // namespace game
