#pragma once

#include <optional>
#include <string>

#include "engine/scene/layers.h"
#include "game/npc_weapons/weapons/weapon.h"

namespace KavoGame::Character::CharacterController {
struct CastResult;
class GunSFX;
}  // namespace KavoGame::Character::CharacterController

namespace KavoGame::Shop {
class PlayerStoreProfile;
}

namespace KavoGame::Weapon {

using Character::CharacterController::GunSFX;
using Character::CharacterController::RangedAttackState;

/// A reserve of ammunition that several weapons share.
class JointAmmoContainer final : public engine::Component {
public:
    /// What the player's record stores it under.
    std::string AmmoName;
    int AmmoCount = 0;
};

/// A firearm whose shots arrive at once. It fires from a cartridge, and reloads by itself when it is asked for its
/// state and finds that empty. Taking it up fills the cartridge, and putting it away empties it into the reserve.
class RangedWeapon : public Weapon {
public:
    /// Seconds between saves of the player's ammunition.
    static constexpr float SaveAmmoTime = 5.f;
    static constexpr char MuzzleName[] = "Muzzle";
    /// Seconds for which a big gun stays in sight after its last use.
    static constexpr float TimeToDisableBigGunModel = 1.f;

    void Init() override;
    /// Puts it away.
    virtual void DeInit();

    /// What pulling the trigger would do now. Asking counts as using the weapon.
    virtual RangedAttackState GetRangedAttackState();
    void Attack(engine::Ref<HitEntity> owner) override;
    void Attack(engine::Ref<HitEntity> owner, engine::Vec3 direction) override;
    void Attack(engine::Ref<HitEntity> owner, engine::Ref<HitEntity> victim) override;
    /// A random offset, across the line of fire, for the direction of one pellet.
    engine::Vec3 GetScatterVector() const;
    void SetScatterCalculateFromMuzzle() { scatterCalculateFromMuzzle = true; }

    /// The bullets outside the cartridge: the shared container's if it has one.
    int Reserve() const { return AmmoContainer ? AmmoContainer->AmmoCount : AmmoOutOfCartridgeCount; }
    void SetReserve(int count) { (AmmoContainer ? AmmoContainer->AmmoCount : AmmoOutOfCartridgeCount) = count; }
    int AmmoCount() const { return Reserve() + AmmoInCartridgeCount; }
    /// Such as "7 / 24".
    std::string AmmoCountText() const;
    bool IsCartridgeEmpty() const { return AmmoInCartridgeCount <= 0; }
    /// Takes from the cartridge, or adds to the reserve.
    void ChangeAmmo(int amount);

    /// Starts a reload if there is room for one, and bullets.
    void CheckRecharge();
    engine::Routine Recharge();
    void RechargeCall() { Run(Recharge()); }
    void RechargeFinish();
    /// The progress of the latest reload, which runs on past 1.
    float GetRechargeStatus() const;
    void PlayRechargeSound(engine::Ref<engine::SoundSource> audioSource) const {
        PlaySound(audioSource, RechargeSound);
    }

    KavoGame::Weapon::RangedWeaponType RangedWeaponType = KavoGame::Weapon::RangedWeaponType::None;
    /// Its models show only while it is used or reloaded.
    bool BigGun = false;
    /// Left empty, it is the child named `MuzzleName`.
    engine::Ref<engine::Object> Muzzle;
    /// Empty for the muzzle effect of `WeaponManager`.
    engine::Ref<GunSFX> GunSfx;
    engine::Template Tracer;
    /// Shown where a shot strikes anything but an enemy's body, or water.
    engine::Template RicochetEffect;
    /// Shown where a shot strikes water.
    engine::Template WaterEffect;
    Clip RechargeSound;

    int ShotgunBulletsCount = 8;
    float RechargeDelay = 1.f;  ///< seconds
    /// The largest offset, either way, of a pellet's direction. The player's upgrades scale it.
    float ScatterLevel = 0.f;
    /// Degrees by which a shot kicks the player's camera.
    float FireKickPower = 0.f;
    /// Metres within which a shot is heard.
    float ShootAlarmRange = 10.f;

    int AmmoCartridgeCapacity = 1;
    int AmmoInCartridgeCount = 1;
    int AmmoOutOfCartridgeCount = 1;
    engine::Ref<JointAmmoContainer> AmmoContainer;
    bool IsFiniteAmmo = true;
    bool IsRecharging = false;

    /// Of the last pellet.
    engine::Vec3 LastHitDirectionVector;
    engine::Vec3 LastHitPosition;

    AttackEvent AmmoChangedEvent;
    AttackEvent RechargeStartedEvent;
    AttackEvent RechargeSuccessfullEvent;
    /// After each pellet. Its listeners stay when the weapon is put away.
    engine::Event<Weapon&> AfterAttackEvent;

protected:
    void OnStart() override;
    void OnFrame() override;

    /// Spends a bullet and announces the shot, if one is due.
    bool PrepareAttack();
    void OnShootAlarm();
    /// The weapon itself when it has no muzzle.
    engine::Object& MuzzleOrSelf() const { return Muzzle ? *Muzzle : Self(); }

    float LastGetStateTime = 0.f;

private:
    bool IsFriendInTheWay() const;
    int PelletCount() const;
    void LandPellet(engine::Ref<HitEntity> owner, Character::CharacterController::CastResult shot,
                    engine::Vec3 direction);
    /// Where a shot from the muzzle to `end` goes into water, if it does and there is an effect to show.
    std::optional<engine::Vec3> WaterOnTheWay(engine::Vec3 end) const;
    void MakeShootTrace(engine::Vec3 directionVector) const;
    void RechargeStart();
    void Discharge();
    void SaveAmmo();
    void ShowModels(bool shown);

    engine::Ref<Shop::PlayerStoreProfile> playerProfile;
    /// The layer "Character", and a mask of it alone, looked up once for all firearms.
    static inline int charactetLayerNumber = -1;
    static inline engine::LayerMask characterLayerMask;
    float rechargeStartTime = 0.f;
    float saveAmmoTimer = SaveAmmoTime;
    bool scatterCalculateFromMuzzle = false;
};

/// A firearm that has to spin its barrels up before it fires.
class MinigunRangedWeapon final : public RangedWeapon {
public:
    void DeInit() override;
    RangedAttackState GetRangedAttackState() override;

    /// Turns about its own x axis.
    engine::Ref<engine::Object> RotatedObject;
    /// The spin at which it fires, in degrees a step, and how much spin it gains or loses in a second.
    float RotateToShooting = 10.f;
    float CrankingCounter = 1.f;

private:
    void OnStep() override;

    float currentRotateSpeed = 0.f;
};

/// A launcher. Its `Damage` is that of the blast.
class RangeWeaponProjectile final : public RangedWeapon {
public:
    using RangedWeapon::Attack;
    void Attack(engine::Ref<HitEntity> owner) override;
    void Attack(engine::Ref<HitEntity> owner, engine::Vec3 direction) override;

    /// A body with a `Projectile`.
    engine::Template Projectile;
    float ProjectileHitDamage = 500.f;
    /// Times `AttackDistance`, the newtons with which the projectile is pushed for one step.
    float ProjectileSpeedRate = 50.f;
    /// The upward share that is added to its direction.
    float CurveRate = 0.f;

private:
    void Launch(engine::Vec3 direction, engine::Quat heading);
};

}  // namespace KavoGame::Weapon
