#include "game/npc_weapons/weapons/attack_assistants.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "game/npc_weapons/weapons/weapon_controller.h"

namespace KavoGame {

using namespace engine;

namespace {

/// Empty for a character without a weapon.
Ref<Weapon::WeaponController> WeaponControllerInitialize(const Animator& animator) {
    const auto controller = animator.Self().Get<Weapon::WeaponController>();
    if (!controller) log::Error("Can't find WeaponController");
    return controller && controller->CurrentWeapon() ? controller : nullptr;
}

}  // namespace

void Weapon::MeleeHitAssistant::OnEnter(Animator& animator) {
    hasStruck = false;
    meleeAttackState = animator.Int("Melee");
}

void Weapon::MeleeHitAssistant::OnUpdate(Animator& animator) {
    if (std::exchange(hasStruck, true)) return;
    if (const auto controller = WeaponControllerInitialize(animator)) controller->MeleeWeaponAttack(meleeAttackState);
}

void Character::ShootingAssistant::OnEnter(Animator& animator) {
    if (const auto controller = WeaponControllerInitialize(animator))
        animator.SetFloat("ShootSpeed", 1.f / controller->CurrentWeapon()->AttackDelay);
}

void Character::ShootingAssistant::OnUpdate(Animator& animator) {
    if (const auto controller = WeaponControllerInitialize(animator)) controller->AttackWithWeapon();
}

}  // namespace KavoGame
