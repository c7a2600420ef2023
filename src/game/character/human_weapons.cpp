/*
 * Reports what the weapon in hand allows as an `AttackState`, and passes orders on to the
 * `WeaponController`. `UpdateAttackState` tries the weapon as a gun first and then as a melee
 * weapon. `GetWeaponType` and `CheckReloadOnWakeUp` cope with having no controller; the methods
 * that order or inspect a weapon directly need one to have been found by `ScriptsInitialization`.
 */
#include "game/character/human.h"
#include "game/npc_weapons/weapons/melee_weapon.h"
#include "game/npc_weapons/weapons/ranged_weapon.h"
#include "game/npc_weapons/weapons/weapon_controller.h"

namespace KavoGame::Character::CharacterController {
namespace {

using namespace engine;

AttackState RangedAttack(Weapon::RangedWeapon& gun, bool attack) {
    // The kind of gun is reported even when no attack is wanted; the other fields keep their
    // defaults.
    if (!attack) return {.RangedWeaponType = gun.RangedWeaponType};
    const RangedAttackState state = gun.GetRangedAttackState();
    // Wanting to attack is enough to aim, so the gun stays raised in states that do not allow a
    // shot.
    return {.RangedAttackState = state,
            .RangedWeaponType = gun.RangedWeaponType,
            .Aim = true,
            .CanAttack = state == RangedAttackState::Shoot};
}

AttackState MeleeAttack(const Weapon::MeleeWeapon& weapon) {
    // Between blows the stance is kept by `Aim`, and the weapon is not asked for its next move
    // until the cooldown is over.
    if (weapon.IsOnCooldown())
        return {.MeleeAttackState = MeleeAttackState::Idle, .MeleeWeaponType = weapon.MeleeType, .Aim = true};
    const MeleeAttackState move = weapon.GetMeleeAttackState();
    const bool isBlow = move != MeleeAttackState::None && move != MeleeAttackState::Idle;
    return {.MeleeAttackState = move, .MeleeWeaponType = weapon.MeleeType, .Aim = isBlow, .CanAttack = isBlow};
}

}  // namespace

AttackState Human::UpdateAttackState(bool attack) {
    if (const auto gun = CurrentGun()) return RangedAttack(*gun, attack);
    const auto melee = weaponController->CurrentWeapon().As<Weapon::MeleeWeapon>();
    // Unlike a gun, a melee weapon is not reported at all unless an attack is wanted.
    return attack && melee ? MeleeAttack(*melee) : AttackState{};
}

Ref<Weapon::RangedWeapon> Human::CurrentGun() const {
    // The cast is empty for a melee weapon, and callers use that to tell whether a gun is held.
    return weaponController->CurrentWeapon().As<Weapon::RangedWeapon>();
}

void Human::InitWeapon(std::string_view name) {
    weaponController->InitWeapon(name);
}

Weapon::WeaponType Human::GetWeaponType() const {
    return weaponController ? weaponController->CurrentWeapon()->WeaponType : Weapon::WeaponType::Melee;
}

Weapon::RangedWeaponType Human::GetRangedWeaponType() const {
    const auto gun = CurrentGun();
    return gun ? gun->RangedWeaponType : Weapon::RangedWeaponType::None;
}

bool Human::ChangeTypeOfWeapon(Weapon::WeaponType weapType) {
    return weaponController->ActivateWeaponByType(weapType);
}

bool Human::CheckWeaponAmmoExist() const {
    // The order matters: `CurrentGun` uses the controller unchecked, but without a controller the
    // type is `Melee` and the right side is never reached.
    return GetWeaponType() != Weapon::WeaponType::Ranged || CurrentGun()->AmmoCount() > 0;
}

void Human::Attack() {
    weaponController->Attack();
}

void Human::Attack(Ref<HitEntity> entity) {
    weaponController->Attack(entity);
}

void Human::Attack(Vec3 direction) {
    weaponController->Attack(direction);
}

void Human::Aim(bool status) {
    // There is no separate order to stop aiming; `Hold` takes that part.
    status ? weaponController->Aim() : weaponController->Hold();
}

void Human::CheckReloadOnWakeUp() {
    if (weaponController) weaponController->CheckReloadOnWakeUp();
}

}  // namespace KavoGame::Character::CharacterController
