#pragma once

#include <string_view>
#include <vector>

#include "game/npc_weapons/weapons/weapon.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace KavoGame::Character::CharacterController {
class GunSFX;
class Player;
}  // namespace KavoGame::Character::CharacterController

namespace KavoGame::Shop {
class PlayerStoreProfile;
}

namespace KavoGame::Weapon {

using Character::CharacterController::GunSFX;
class RangedWeapon;

/// A character's weapons, and the one that it holds. The character asks for attacks here, and its animator has them
/// performed when the pose is right; see attack_assistants.h.
class WeaponController final : public engine::Component {
public:
    enum class AttackMethod { None = -1, Attack, AttackByDirection, AttackEntity };

    /// Called once, by the character's initialiser. An empty `Weapons` takes every active weapon below the character.
    void Initialization();
    /// Follows the player's upgrades; does nothing for anybody else.
    void UpdatePlayerStats();

    /// Empty only without any weapon. The first answer is kept until the next switch.
    engine::Ref<Weapon> CurrentWeapon() const;
    void SetCurrentWeapon(engine::Ref<Weapon> weapon) { currentWeapon = weapon; }
    bool CheckIsThisWeaponControllerWeapon(engine::Ref<Weapon> weapon) const;

    // Switching

    void StayActiveFirstWeapon();
    /// The index wraps round.
    void InitWeapon(int index);
    /// By the name of the weapon's object; an unknown name gives the first weapon.
    void InitWeapon(std::string_view name);
    void SwitchWeapon(bool right);
    /// Takes the first weapon of that type, passing over empty firearms. False if there is none, or no choice at all.
    bool ActivateWeaponByType(WeaponType weapType);
    void HideWeapon();
    void ShowWeapon();

    // Attacking. A request stands until the next one replaces it.

    void Attack();
    void Attack(engine::Ref<HitEntity> entity);
    void Attack(engine::Vec3 direction);
    /// Raising and lowering are the animator's business: the weapon itself stays as it is.
    void Aim() {}
    void Hold() {}
    /// Hands the request to the weapon, which refuses it if it comes too soon.
    void AttackWithWeapon();
    void MeleeWeaponAttack(int attackState);

    // Ammunition, a cartridge at a time

    void AddAmmoSpecificWeapon(RangedWeapon& specificWeapon);
    /// For the current weapon if it is of that type, or else for the first that is.
    void AddAmmoByType(RangedWeaponType weapType);
    /// Fills an empty cartridge at once.
    void CheckReloadOnWakeUp();

    // Owning

    void AddWeaponInList(Weapon& newWeapon);
    void RemoveWeaponFromList(Weapon& oldWeapon);
    /// For the player only, who never loses the fists.
    void LostCurrentWeapon();
    void LostHalfOfAllWeapon();

    /// The first is the one to start with.
    std::vector<engine::Ref<Weapon>> Weapons;
    engine::Ref<engine::SoundSource> AudioSource;
    engine::Ref<HitEntity> Owner;
    /// The player's HUD.
    engine::Ref<engine::ui::Text> AmmoText;
    engine::Ref<engine::ui::Image> WeaponImage;

private:
    struct AttackTargetParameters {
        WeaponController::AttackMethod AttackMethod = WeaponController::AttackMethod::None;
        engine::Ref<HitEntity> Victim;
        engine::Vec3 Direction;
    };

    void GetWeapon(int index);
    void GetWeapon(std::string_view name);
    void InitWeapon();
    void DeInitWeapon(engine::Ref<Weapon> weapon);
    void Lose(Shop::WeaponNameList name);

    void PerformAttackEvent(Weapon& weapon);
    void InflictDamageEvent(Weapon& weapon, engine::Ref<HitEntity> owner, HitEntity& victim, engine::Vec3 hitPos,
                            engine::Vec3 hitVector);
    void AmmoChanged(Weapon& weapon);
    void RechargeStarted(Weapon& weapon);
    void MakeShotFlash(engine::Ref<engine::Object> muzzle, engine::Ref<GunSFX> gunSfx) const;
    void MakeShotFireKick(float kickPower) const;
    void UpdateAmmoText(const RangedWeapon& rangedWeapon);

    AttackTargetParameters attackTargetParameters;
    int currentWeaponIndex = 0;
    mutable engine::Ref<Weapon> currentWeapon;
    // Both empty for anybody but the player.
    engine::Ref<Shop::PlayerStoreProfile> playerProfile;
    engine::Ref<Character::CharacterController::Player> player;
    float fistDamageMultipler = 1.f;
    float meleeWeaponDamageMultipler = 1.f;
};

}  // namespace KavoGame::Weapon
