/*
 * Passes muzzles and the end of a transformation to the hero through `PlayerController::instance`.
 */
#include "game/mission/hero/forms.h"

#include "game/mission/hero/player_controller.h"

namespace game {

using namespace engine;

void EaglePlayer::OnEnable() {
    PlayerController::instance->_firePosEagle = _listFirePosition;
}

void CarPlayer::OnEnable() {
    PlayerController::instance->_firePosCar = _listFirePosition;
}

Routine TransformController::Film() {
    _cameraTransformer->SetActive(true);
    co_await Seconds(_waitTime);
    // Emptied before the call, so a delegate stored during it survives.
    std::exchange(PlayerController::instance->_onTransformComplete, nullptr)();
    _cameraTransformer->SetActive(false);
}

}  // namespace game
