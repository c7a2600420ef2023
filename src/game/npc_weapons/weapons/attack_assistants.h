#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/base/ref.h"

// The behaviours by which a humanoid's animator performs the attacks that its `WeaponController` was asked for.

namespace KavoGame::Weapon {

class WeaponController;

/// On a melee move: strikes once each time that the move begins.
class MeleeHitAssistant final : public engine::StateBehaviour {
    void OnEnter(engine::Animator& animator) override;
    void OnUpdate(engine::Animator& animator) override;

    engine::Ref<WeaponController> weaponController;
    int previousInteger = 0;  // 1 once the move of this entry has struck
    int meleeAttackState = 0;
};

}  // namespace KavoGame::Weapon

namespace KavoGame::Character {

/// On a shooting state: plays it at the weapon's rate of fire, and holds the trigger for as long as it lasts.
class ShootingAssistant final : public engine::StateBehaviour {
    void OnEnter(engine::Animator& animator) override;
    void OnUpdate(engine::Animator& animator) override;

    engine::Ref<Weapon::WeaponController> weaponController;
};

}  // namespace KavoGame::Character
