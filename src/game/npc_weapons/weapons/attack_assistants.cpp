/*
 * Lets animator states trigger attacks through the WeaponController on the animator's object. Each
 * callback looks the controller up again while it has none, and without one the attack is skipped.
 */
#include "game/npc_weapons/weapons/attack_assistants.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "game/npc_weapons/weapons/weapon_controller.h"

namespace KavoGame {

using namespace engine;

namespace {

Ref<Weapon::WeaponController> WeaponControllerInitialize(const Animator& animator) {
    const auto controller = animator.Self().Get<Weapon::WeaponController>();
    if (!controller) log::Error("Can't find WeaponController");
    return controller;
}

}  // namespace

void Weapon::MeleeHitAssistant::OnEnter(Animator& animator) {
    // Entering the state arms one strike, which the first OnUpdate delivers; later updates of the
    // same entry return early.
    previousInteger = 0;
    meleeAttackState = animator.Int("Melee");
    if (!weaponController) weaponController = WeaponControllerInitialize(animator);
}

void Weapon::MeleeHitAssistant::OnUpdate(Animator& animator) {
    if (previousInteger != 0) return;
    previousInteger = 1;
    if (!weaponController) weaponController = WeaponControllerInitialize(animator);
    if (weaponController) weaponController->MeleeWeaponAttack(meleeAttackState);
}

void Character::ShootingAssistant::OnEnter(Animator& animator) {
    if (!weaponController) weaponController = WeaponControllerInitialize(animator);
    // Attacks per second: an AttackDelay of 0.25 s gives a speed of 4.
    if (weaponController) animator.SetFloat("ShootSpeed", 1.f / weaponController->CurrentWeapon()->AttackDelay);
}

void Character::ShootingAssistant::OnUpdate(Animator& animator) {
    if (!weaponController) weaponController = WeaponControllerInitialize(animator);
    if (weaponController) weaponController->AttackWithWeapon();
}

}  // namespace KavoGame
