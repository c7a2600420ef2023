/*
 * Applies harm and healing to the hero's health and, once none is left, has the level manager end
 * the mission or offer a revival.
 */
#include "game/mission/hud/status_bar.h"

#include "engine/ui/image.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/hud/ui_manager.h"
#include "game/mission/level/level_manager.h"

namespace game {

void StatusBar::UpdateHealth(float amount, bool isFire) {
    // A revival sets the state back to Idle before it heals; in the other order this line would
    // drop the healing.
    if (PlayerController::instance->playerState != PlayerState::Idle) return;
    if (amount < 0.f) UIManager::instance->EffectBlood();
    SetPower(std::min(Power + amount, 1.f));
    if (Power > 0.f) return;

    if (isFire && !LevelManager::IsFreeMode()) {
        LevelManager::Instance->GameOver("You died because of the FIRE. Stay away from it");
    } else {
        LevelManager::Instance->ShowRevival();
    }
}

void StatusBar::SetPower(float value) {
    Power = value;
    img->SetFill(Power);
}

}  // namespace game
