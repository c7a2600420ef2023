#pragma once

// What a character's weapon allows in one step. The numbers of these enumerations go to the animator as they are.

namespace KavoGame::Weapon {

enum class WeaponType { Ranged, Grenade, Melee };

enum class RangedWeaponType {
    None = -1,
    Pistol,
    Revolver,
    Shotgun,
    SemiRiffle,
    AssaultRifle,
    Launcher,
    Lasergun,
    RocketLauncher,
    Minigun,
};

enum class MeleeWeaponType { Hand, Knife, DoubleHand };

}  // namespace KavoGame::Weapon

namespace KavoGame::Character::CharacterController {

/// The move to play. `Idle` is the guard between two moves.
enum class MeleeAttackState {
    None = -2,
    Idle = -1,
    PunchLeft1 = 0,
    PunchLeft2,
    PunchLeft3,
    PunchRight1,
    PunchRight2,
    PunchRight3,
    PunchRight4,
    StabRight1 = 20,
    StabRight2,
    StabRight3,
    DoubleArmHit1 = 30,
    DoubleArmHit2,
    DoubleArmHit3,
    LowKickLeft1 = 100,
    LowKickRight1,
    HighKickLeft1,
    HighKickRight1,
    HighKickRight2,
    HighKick360Right1,
};

enum class RangedAttackState { None = -1, Idle, Shoot, Recharge, ShootInFriendly };

struct AttackState {
    CharacterController::MeleeAttackState MeleeAttackState = CharacterController::MeleeAttackState::None;
    CharacterController::RangedAttackState RangedAttackState = CharacterController::RangedAttackState::None;
    Weapon::RangedWeaponType RangedWeaponType = Weapon::RangedWeaponType::None;
    Weapon::MeleeWeaponType MeleeWeaponType = Weapon::MeleeWeaponType::Hand;
    bool Aim = false;
    bool CanAttack = false;
};

}  // namespace KavoGame::Character::CharacterController
