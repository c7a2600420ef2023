/*
 * Turns a pull of the trigger into spent ammunition, traced pellets and their effects. An attack
 * first goes through `PrepareAttack`, which fires only if `GetRangedAttackState` says so;
 * `TargetManager` then traces the pellets and `LandPellet` deals with each result. Hits are
 * reported through events, so the damage itself is left to the listener. The rest moves bullets
 * between cartridge and reserve: `RechargeFinish` fills, `Discharge` empties. `Init` has to come
 * before any attack, since it finds the carrier and loads the weapon.
 */
#include "game/npc_weapons/weapons/ranged_weapon.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/physics/queries.h"
#include "engine/scene/layers.h"
#include "engine/scene/time.h"
#include "game/ads_telemetry/help/helpfull_integration_manager.h"
#include "game/character/aiming/target_manager.h"
#include "game/character/factions/factions_manager.h"
#include "game/character/player/player.h"
#include "game/npc_weapons/entity_manager.h"
#include "game/npc_weapons/extras/enemy_ai.h"
#include "game/npc_weapons/weapons/weapon_manager.h"
#include "game/world/shop/player_store_profile.h"

namespace KavoGame::Weapon {

using namespace engine;
using namespace GlobalComponent::HelpfulAds;
using namespace Character::CharacterController;

void RangedWeapon::OnStart() {
    Weapon::OnStart();
    if (!Muzzle) Muzzle = Self().FindChild(MuzzleName);
    if (!Muzzle) log::Error("Can't find Muzzle");
    WeaponType = KavoGame::Weapon::WeaponType::Ranged;
    playerProfile = Self().GetInParents<Shop::PlayerStoreProfile>();
    if (WeaponObjects.empty()) WeaponObjects = {Self()};
}

void RangedWeapon::Init() {
    Weapon::Init();
    // Loads the weapon without the reload delay, and clears `IsRecharging` in case it was put away
    // in the middle of a reload.
    RechargeFinish();
    if (charactetLayerNumber != -1) return;
    charactetLayerNumber = layers::Named("Character");
    characterLayerMask = LayerMask::Of({charactetLayerNumber});
}

void RangedWeapon::DeInit() {
    Discharge();
    // Without it, a weapon drawn again within a second would replay the flashes and traces of its last shots.
    if (Muzzle) WeaponManager::StopTraceSfx(*Muzzle);
}

void RangedWeapon::OnFrame() {
    // A big gun last asked for its state at 10 s stays visible until 11 s. During a reload the
    // models are left as `RechargeStart` set them.
    if (BigGun && !IsRecharging) ShowModels(time::Now() <= LastGetStateTime + TimeToDisableBigGunModel);
    if (!BaseHuman.As<Player>()) return;
    saveAmmoTimer -= time::Delta();
    if (saveAmmoTimer > 0.f) return;
    SaveAmmo();
    saveAmmoTimer = SaveAmmoTime;
}

void RangedWeapon::ShowModels(bool shown) {
    for (const Ref<Object> model : WeaponObjects) model->SetActive(shown);
}

// Shooting

RangedAttackState RangedWeapon::GetRangedAttackState() {
    LastGetStateTime = time::Now();
    // The order matters: a friend in the line of fire outranks everything else, and the last
    // shot's cooldown must run out before an empty cartridge is noticed and a reload begins.
    if (IsFriendInTheWay()) return RangedAttackState::ShootInFriendly;
    if (IsOnCooldown()) return RangedAttackState::Idle;
    if (IsRecharging) return RangedAttackState::Recharge;
    if (!IsCartridgeEmpty()) return RangedAttackState::Shoot;
    CheckRecharge();
    return IsRecharging ? RangedAttackState::Recharge : RangedAttackState::Idle;
}

bool RangedWeapon::IsFriendInTheWay() const {
    if (!BaseHuman) return false;
    const Ref<TargetManager> aiming = TargetManager::Instance();
    // The player's shots are traced from the camera, so the probe has to follow the camera's ray
    // too. For anyone else it leaves the muzzle in the direction that the carrier faces.
    const Ray probe = aiming && BaseHuman->As<Player>() ? aiming->GetCameraScreenPointToRay()
                                                        : Ray{MuzzleOrSelf().Position(), BaseHuman->Self().Forward()};
    const auto hit = physics::CastRay(probe, AttackDistance, characterLayerMask);
    const Ref<Human> human = hit ? hit->object->Get<Human>() : nullptr;
    return human && FactionsManager::Instance().GetRelations(human->Faction, BaseHuman->Faction) == Relations::Friendly;
}

bool RangedWeapon::PrepareAttack() {
    // A refused attack spends no bullet, though asking may have started a reload. An accepted one
    // costs one bullet, however many pellets follow.
    if (GetRangedAttackState() != RangedAttackState::Shoot) return false;
    lastAttackTime = time::Now();
    ChangeAmmo(-1);
    PerformAttackEvent(*this);
    return true;
}

void RangedWeapon::Attack(Ref<HitEntity> owner) {
    const Ref<TargetManager> aiming = TargetManager::Instance();
    if (!PrepareAttack() || !aiming) return;
    for (int pellet = 0; pellet < PelletCount(); ++pellet) {
        Vec3 direction;
        const CastResult shot = aiming->ShootFromCamera(owner, GetScatterVector(), direction);
        LandPellet(owner, shot, direction);
    }
    OnShootAlarm();
}

void RangedWeapon::Attack(Ref<HitEntity> owner, Vec3 direction) {
    const Ref<TargetManager> aiming = TargetManager::Instance();
    if (!PrepareAttack() || !aiming) return;
    for (int pellet = 0; pellet < PelletCount(); ++pellet) {
        // Scatter is added to the direction as it stands, so its effect depends on the length. An
        // offset of 0.1 on a direction 20 m long misses by 0.1 m at 20 m; on a unit direction it
        // would miss by 2 m there.
        const Vec3 scattered = direction + GetScatterVector();
        LandPellet(
            owner,
            Muzzle ? aiming->ShootFromAt(owner, Muzzle->Position(), scattered) : aiming->ShootAt(owner, scattered),
            scattered);
    }
    OnShootAlarm();
}

void RangedWeapon::Attack(Ref<HitEntity> owner, Ref<HitEntity> victim) {
    if (!victim) return;
    // The direction keeps its length, so scatter is metres at the victim however far off that is.
    const Vec3 feet = victim->Self().Position();
    // Goes through the virtual overload for directions, so a launcher gets its aim at a victim
    // from here and replaces only the firing.
    Attack(owner, Muzzle ? feet + victim->NpcShootVectorOffset - Muzzle->Position() : feet - owner->Self().Position());
}

int RangedWeapon::PelletCount() const {
    return RangedWeaponType == KavoGame::Weapon::RangedWeaponType::Shotgun ? ShotgunBulletsCount : 1;
}

Vec3 RangedWeapon::GetScatterVector() const {
    if (ScatterLevel == 0.f) return kZero;
    const Ref<Player> player = BaseHuman.As<Player>();
    // With a `ScatterLevel` of 0.1 and a player's stat of 0.5, each axis gets its own offset
    // between -0.05 and 0.05. Other carriers use the level unscaled.
    const float level =
        ScatterLevel * (player ? player->stats.GetStat(Character::Stats::StatsList::ScatterBullets) : 1.f);
    const Object& axes = BaseHuman && !scatterCalculateFromMuzzle ? BaseHuman->Self() : MuzzleOrSelf();
    const float right = Random().Range(-level, level);
    const float up = Random().Range(-level, level);
    return axes.Right() * right + axes.Up() * up;
}

void RangedWeapon::LandPellet(Ref<HitEntity> owner, CastResult shot, Vec3 direction) {
    if (shot.TargetType == TargetType::Enemy && shot.HitEntity) {
        InflictDamageEvent(*this, owner, *shot.HitEntity, shot.HitPosition, shot.HitVector);
        PlayHitSound(shot.HitPosition);
    }
    // Narrower than the test for damage above: an enemy target that is neither part of a `Human`
    // nor an `EnemyAI` is still hurt, but shows the water or ricochet effect instead of a wound.
    const bool wounds =
        shot.TargetObject && shot.TargetType == TargetType::Enemy &&
        (shot.TargetObject->GetInParents<Human>() || shot.TargetObject->Get<Character::Extras::EnemyAI>());
    if (wounds) {
        WeaponManager::StartHitSfx(HitEffect, shot.HitPosition, shot.HitVector);
    } else if (const std::optional<Vec3> surface = WaterOnTheWay(shot.HitPosition)) {
        WeaponManager::StartHitSfx(WaterEffect, *surface, kForward);  // the spray goes up, whichever way the shot came
    } else if (shot.TargetObject) {
        WeaponManager::StartHitSfx(RicochetEffect, shot.HitPosition, shot.HitVector);
    }
    MakeShootTrace(direction);
    // Both fields are set before `AfterAttackEvent`, so that its listeners can read where this
    // pellet went.
    LastHitDirectionVector = direction;
    LastHitPosition = shot.HitPosition;
    AfterAttackEvent(*this);
}

std::optional<Vec3> RangedWeapon::WaterOnTheWay(Vec3 end) const {
    if (!WaterEffect) return std::nullopt;
    const Vec3 start = MuzzleOrSelf().Position();
    // The ray ends at the point of impact, so water behind whatever was hit does not count.
    const auto surface =
        physics::CastRay({start, Normalized(end - start)}, Distance(start, end), layers::Mask({"Water"}));
    return surface ? std::optional{surface->point} : std::nullopt;
}

void RangedWeapon::MakeShootTrace(Vec3 directionVector) const {
    if (const auto effects = WeaponManager::Instance(); effects && Tracer && Muzzle)
        effects->StartTraceSfx(*Muzzle, Tracer, directionVector);
}

void RangedWeapon::OnShootAlarm() {
    if (ShootAlarmRange > 0.f && BaseHuman)
        Character::Extras::EntityManager::Instance().OverallAlarm(*BaseHuman, MuzzleOrSelf().Position(),
                                                                  ShootAlarmRange);
}

// Ammunition

std::string RangedWeapon::AmmoCountText() const {
    return fmt::format("{} / {}", AmmoInCartridgeCount, Reserve());
}

void RangedWeapon::ChangeAmmo(int amount) {
    // An amount of -1 takes a cartridge from 7 to 6, while 3 takes a reserve from 24 to 27. Zero
    // changes neither, but is still announced.
    if (amount <= 0) {
        AmmoInCartridgeCount += amount;
    } else {
        SetReserve(Reserve() + amount);
    }
    AmmoChangedEvent(*this);
}

void RangedWeapon::CheckRecharge() {
    const bool hasBullets = Reserve() > 0 || !IsFiniteAmmo;
    if (!IsRecharging && hasBullets && AmmoInCartridgeCount < AmmoCartridgeCapacity) RechargeCall();
    if (Reserve() > 0) return;
    if (const Ref<Player> player = BaseHuman.As<Player>(); player && player->CheckIsPlayerWeapon(this))
        HelpfullIntegrationManager::Offer(HelpfullAdsType::Ammo);
}

Routine RangedWeapon::Recharge() {
    RechargeStart();
    // No bullets move until the wait is over, so a reload that is cut short leaves both counts as
    // they were.
    co_await Seconds(RechargeDelay);
    RechargeFinish();
}

void RangedWeapon::RechargeStart() {
    IsRecharging = true;
    rechargeStartTime = time::Now();
    RechargeStartedEvent(*this);
    if (BigGun) ShowModels(true);
}

void RangedWeapon::RechargeFinish() {
    IsRecharging = false;
    if (IsFiniteAmmo) {
        // With 4 in reserve and 2 of 7 in the cartridge, min(4, 5) moves 4, giving 6 and 0. The
        // outer `max` stops an overfull cartridge from handing bullets back.
        const int moved = std::max(std::min(Reserve(), AmmoCartridgeCapacity - AmmoInCartridgeCount), 0);
        AmmoInCartridgeCount += moved;
        SetReserve(Reserve() - moved);
    } else {
        AmmoInCartridgeCount = AmmoCartridgeCapacity;
    }
    AmmoChangedEvent(*this);
    RechargeSuccessfullEvent(*this);
    SaveAmmo();
}

float RangedWeapon::GetRechargeStatus() const {
    return (time::Now() - rechargeStartTime) / RechargeDelay;
}

void RangedWeapon::Discharge() {
    // Putting away 3 rounds with 24 in reserve leaves 0 and 27; the next `Init` with a capacity of
    // 7 makes that 7 and 20. An endless weapon drops its rounds, as `RechargeFinish` refills it
    // from nothing.
    const int unspent = std::exchange(AmmoInCartridgeCount, 0);
    if (!IsFiniteAmmo) return;
    SetReserve(Reserve() + unspent);
    SaveAmmo();
}

void RangedWeapon::SaveAmmo() {
    // Saves the sum of cartridge and reserve, so the way the bullets are split between them is not
    // recorded.
    if (playerProfile) playerProfile->SaveWeaponsAmmo(*this, AmmoCount());
}

}  // namespace KavoGame::Weapon
