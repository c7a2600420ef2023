#pragma once

#include <optional>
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
    static constexpr int AlarmRange = 5;

    struct MeleeAnim {
        MeleeAttackState AnimationState = MeleeAttackState::None;
        engine::Ref<MeleeDamageTrigger> DamageTrigger;
        /// Seconds. The trigger is on for all but the first fifth of them.
        float AnimationLength = 0.f;
    };

    void Init() override;
    /// Puts it away.
    void DeInit() { DamageTriggerActivator(false); }

    /// Blows come from the animator only, through `MeleeAttack`.
    void Attack(engine::Ref<HitEntity>) override {}
    void Attack(engine::Ref<HitEntity>, engine::Vec3) override {}
    void Attack(engine::Ref<HitEntity>, engine::Ref<HitEntity>) override {}

    /// One of its moves at random, or `Idle` while it cools down.
    MeleeAttackState GetMeleeAttackState() const;
    void MeleeAttack(int attackState);
    /// Takes on the player's attack speed, if that has risen.
    void UpdateStats(Character::CharacterController::Player& player);
    bool IsFist() const { return isFist; }

    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    std::vector<MeleeAnim> MeleeAnimations;
    /// What the carrier's upgrades make of `Damage`: bought fist and blade upgrades make the player's blows harder.
    float DamageMultiplier = 1.f;

private:
    void OnStart() override;

    void InitUpgrades();
    void UpdateDelay(float attackSpeed);
    void DamageTriggerActivator(bool activate);
    static engine::Routine SwitchLater(engine::Ref<MeleeDamageTrigger> trigger, bool on, float seconds);
    void HitAlarm();

    mutable int animationRandom = 0;
    // How many times faster than authored the player's fists and other melee weapons strike now.
    float fistPlayerAttackSpeed = 1.f;
    float meleeWeaponPlayerAttackSpeed = 1.f;
    // The authored timing, once it has been read.
    float baseDelay = 0.f;
    std::optional<std::vector<float>> animationsLength;
    bool isFist = false;
    engine::Ref<Character::CharacterController::Player> player;
};

}  // namespace KavoGame::Weapon
