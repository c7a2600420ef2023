#pragma once

#include <vector>

#include "game/npc_weapons/weapons/weapon.h"

namespace KavoGame::Character::CharacterController {
class Player;
}

namespace KavoGame::Weapon {

using Character::CharacterController::MeleeAttackState;

class MeleeWeapon;

/// A volume on a fist, a foot or a blade. While it is on, it hurts each entity that it touches once, friends excepted.
class MeleeDamageTrigger final : public engine::Component {
public:
    void Init(MeleeWeapon& weapon);
    /// Switching it on begins a new swing.
    void SetAttackStatus(bool status);

    engine::Ref<engine::Collider> DamageTrigger;
    float Damage = 0.f;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    bool CanHurt(HitEntity& victim) const;

    engine::Ref<HitEntity> owner;
    engine::Ref<MeleeWeapon> parentWeapon;
    std::vector<engine::Ref<HitEntity>> hitedObjectsList;
};

/// Fists, a blade or a club. It offers the animator a move, and opens that move's trigger once the move has begun.
class MeleeWeapon final : public Weapon {
public:
    using MeleeWeaponType = KavoGame::Weapon::MeleeWeaponType;

    /// Metres within which the player's blows alarm people.
    static constexpr float AlarmRange = 5.f;

    struct MeleeAnim {
        MeleeAttackState AnimationState = MeleeAttackState::None;
        engine::Ref<MeleeDamageTrigger> DamageTrigger;
        /// Seconds. The trigger is on for all but the first fifth of them.
        float AnimationLength = 0.f;
    };

    void Init() override;
    void DeInit() override { DamageTriggerActivator(false); }

    /// Blows come from the animator only, through `MeleeAttack`.
    void Attack(engine::Ref<HitEntity>) override {}
    void Attack(engine::Ref<HitEntity>, engine::Vec3) override {}
    void Attack(engine::Ref<HitEntity>, engine::Ref<HitEntity>) override {}

    /// One of its moves at random, or `Idle` while it cools down.
    MeleeAttackState GetMeleeAttackState() const;
    void MeleeAttack(int attackState);
    /// Takes on the player's attack speed, if that has risen.
    void UpdateStats(Character::CharacterController::Player& player);
    bool IsFist() const { return WeaponNameInList == Shop::WeaponNameList::None; }

    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    std::vector<MeleeAnim> MeleeAnimations;
    /// What the carrier's upgrades make of `Damage`.
    float DamageMultiplier = 1.f;

private:
    void OnStart() override;

    void InitUpgrades();
    float AttackSpeedOf(Character::CharacterController::Player& player) const;
    void UpdateDelay(float attackSpeed);
    void DamageTriggerActivator(bool activate);
    static engine::Routine SwitchLater(engine::Ref<MeleeDamageTrigger> trigger, bool on, float seconds);
    void HitAlarm();

    // The authored timing, and how many times faster it runs now.
    float baseDelay = 0.f;
    std::vector<float> animationsLength;
    float playerAttackSpeed = 1.f;
};

}  // namespace KavoGame::Weapon
