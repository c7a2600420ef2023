/*
 * Keeps one weapon of a carrier's list in hand, fires it and answers its events. An `Attack` call
 * only records a request; `AttackWithWeapon` carries it out, and the weapon calls back through the
 * delegates that `InitWeapon` attached, which is where sound, flash, camera kick and damage
 * happen. A change of weapon runs in a fixed order: put the old one away, select, then take up the
 * new one. `Initialization` must run first, because it finds the owner, the profile and the
 * weapons that the other methods rely on.
 */
#include "game/npc_weapons/weapons/weapon_controller.h"

#include <algorithm>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/camera_input/effects/effect_kinds.h"
#include "game/camera_input/effects/effect_manager.h"
#include "game/character/player/player.h"
#include "game/core/sound/base_sound_controller.h"
#include "game/npc_weapons/weapons/melee_weapon.h"
#include "game/npc_weapons/weapons/ranged_weapon.h"
#include "game/npc_weapons/weapons/weapon_manager.h"
#include "game/world/shop/player_store_profile.h"

namespace KavoGame::Weapon {

using namespace engine;
using Character::Stats::StatsList;

void WeaponController::Initialization() {
    playerProfile = Self().Get<Shop::PlayerStoreProfile>();
    player = Self().Get<Character::CharacterController::Player>();
    UpdatePlayerStats();
    // Has to be known before the first weapon is taken up, because `UpdateAmmoText` writes to the
    // HUD only if the owner is a player.
    Owner = Self().Get<HitEntity>();
    if (!Owner) log::Error("Can't find owner!");
    if (Weapons.empty()) Weapons = Self().GetAllInChildren<Weapon>();
    StayActiveFirstWeapon();
    if (const auto sound = Self().Get<game::BaseSoundController>()) sound->IsInGameSound = true;
    attackTargetParameters.AttackMethod = AttackMethod::None;
}

void WeaponController::UpdatePlayerStats() {
    // The multipliers are copies, so this has to run again after an upgrade; `MeleeWeaponAttack`
    // reads the copies and not the stats.
    if (!player) return;
    fistDamageMultipler = player->stats.GetStat(StatsList::FistDamage);
    meleeWeaponDamageMultipler = player->stats.GetStat(StatsList::MeleeWeaponDamage);
    for (const Ref<Weapon> weapon : Weapons) {
        if (const auto melee = weapon.As<MeleeWeapon>()) melee->UpdateStats(*player);
    }
}

Ref<Weapon> WeaponController::CurrentWeapon() const {
    // Until a weapon has been selected, the one at `currentWeaponIndex` is taken and remembered.
    // With an empty list the result is null, which callers have to allow for.
    if (!currentWeapon && !Weapons.empty()) currentWeapon = Weapons[currentWeaponIndex];
    return currentWeapon;
}

bool WeaponController::CheckIsThisWeaponControllerWeapon(Ref<Weapon> weapon) const {
    return std::ranges::find(Weapons, weapon) != Weapons.end();
}

// Switching

void WeaponController::StayActiveFirstWeapon() {
    InitWeapon(0);
    for (std::size_t i = 1; i < Weapons.size(); ++i) DeInitWeapon(Weapons[i]);
}

void WeaponController::InitWeapon(int index) {
    // Must come before the selection changes, or the old weapon would stay active with its
    // delegates attached. Choosing the firearm already in hand also reloads it at once: 3 rounds
    // with 24 in reserve become 7 and 20 at a capacity of 7.
    DeInitWeapon(CurrentWeapon());
    GetWeapon(index);
    InitWeapon();
}

void WeaponController::InitWeapon(std::string_view name) {
    DeInitWeapon(CurrentWeapon());
    GetWeapon(name);
    InitWeapon();
}

void WeaponController::GetWeapon(int index) {
    if (Weapons.empty()) return;
    const int count = static_cast<int>(Weapons.size());
    // Wraps in both directions: among 3 weapons, index 4 becomes 1 and -1 becomes 2.
    currentWeaponIndex = (index % count + count) % count;
    currentWeapon = Weapons[currentWeaponIndex];
}

void WeaponController::GetWeapon(std::string_view name) {
    const auto found = std::ranges::find_if(Weapons, [&](Ref<Weapon> weapon) { return weapon->Self().Name() == name; });
    // Matches the name of the weapon's object, not its `Name` field, and falls back to the first
    // weapon when nothing matches.
    GetWeapon(found == Weapons.end() ? 0 : static_cast<int>(found - Weapons.begin()));
}

void WeaponController::InitWeapon() {
    const Ref<Weapon> weapon = CurrentWeapon();
    if (!weapon) return;
    if (WeaponImage) WeaponImage->artwork = weapon->image;
    weapon->Self().SetActive(true);
    // Runs before the delegates are attached, so the loading of a firearm here does not reach
    // `AmmoChanged`. That is why the text is updated by hand at the end.
    weapon->Init();
    weapon->PerformAttackEvent = {*this, &WeaponController::PerformAttackEvent};
    weapon->InflictDamageEvent = {*this, &WeaponController::InflictDamageEvent};

    const Ref<RangedWeapon> ranged = weapon.As<RangedWeapon>();
    if (!ranged) {
        if (AmmoText) AmmoText->SetEnabled(false);
        return;
    }
    ranged->AmmoChangedEvent = {*this, &WeaponController::AmmoChanged};
    ranged->RechargeStartedEvent = {*this, &WeaponController::RechargeStarted};
    if (AmmoText) AmmoText->SetEnabled(true);
    UpdateAmmoText(*ranged);
}

void WeaponController::DeInitWeapon(Ref<Weapon> weapon) {
    if (!weapon) return;
    // The delegates go first, so nothing that `DeInit` does can call back into this controller.
    weapon->PerformAttackEvent = nullptr;
    weapon->InflictDamageEvent = nullptr;
    if (const auto ranged = weapon.As<RangedWeapon>()) {
        ranged->AmmoChangedEvent = nullptr;
        ranged->RechargeStartedEvent = nullptr;
        ranged->DeInit();
    } else if (const auto melee = weapon.As<MeleeWeapon>()) {
        melee->DeInit();
    }
    if (AmmoText) AmmoText->SetEnabled(false);
    weapon->Self().SetActive(false);
}

void WeaponController::SwitchWeapon(bool right) {
    if (Weapons.size() < 2) return;
    DeInitWeapon(CurrentWeapon());
    const int count = static_cast<int>(Weapons.size());
    // Adding `count - 1` steps left without going negative: from 0 among 3 weapons, (0 + 2) % 3 is
    // 2. `CurrentWeapon` still returns the old weapon after this, so `InitWeapon` puts that one
    // away again before it selects the new index.
    currentWeaponIndex = (currentWeaponIndex + (right ? 1 : count - 1)) % count;
    InitWeapon(currentWeaponIndex);
}

bool WeaponController::ActivateWeaponByType(WeaponType weapType) {
    if (Weapons.size() < 2) return false;
    const auto found = std::ranges::find_if(Weapons, [&](Ref<Weapon> weapon) {
        const auto ranged = weapon.As<RangedWeapon>();
        // A firearm with neither loaded nor reserve bullets is passed over. If nothing qualifies,
        // the weapon in hand stays as it is.
        return weapon->WeaponType == weapType && (!ranged || ranged->AmmoCount() > 0);
    });
    if (found == Weapons.end()) return false;
    InitWeapon(static_cast<int>(found - Weapons.begin()));
    return true;
}

void WeaponController::HideWeapon() {
    // Only the object is switched off. Delegates and ammunition stay in place, so `ShowWeapon` can
    // bring it back without `InitWeapon`. Both need a weapon in hand.
    CurrentWeapon()->Self().SetActive(false);
}

void WeaponController::ShowWeapon() {
    CurrentWeapon()->Self().SetActive(true);
}

// Attacking

void WeaponController::Attack() {
    // Replaces any earlier request, including its victim or direction, so the latest one counts.
    if (CurrentWeapon()) attackTargetParameters = {.AttackMethod = AttackMethod::Attack};
}

void WeaponController::Attack(Ref<HitEntity> entity) {
    if (CurrentWeapon()) attackTargetParameters = {.AttackMethod = AttackMethod::AttackEntity, .Victim = entity};
}

void WeaponController::Attack(Vec3 direction) {
    if (CurrentWeapon())
        attackTargetParameters = {.AttackMethod = AttackMethod::AttackByDirection, .Direction = direction};
}

void WeaponController::AttackWithWeapon() {
    // The request is not cleared afterwards, so a further call repeats the same attack until
    // another is recorded.
    switch (attackTargetParameters.AttackMethod) {
        case AttackMethod::Attack: return CurrentWeapon()->Attack(Owner);
        case AttackMethod::AttackByDirection: return CurrentWeapon()->Attack(Owner, attackTargetParameters.Direction);
        case AttackMethod::AttackEntity: return CurrentWeapon()->Attack(Owner, attackTargetParameters.Victim);
        case AttackMethod::None: log::Error("Unsupported attack method!");
    }
}

void WeaponController::MeleeWeaponAttack(int attackState) {
    const auto melee = CurrentWeapon().As<MeleeWeapon>();
    if (!melee) return;
    // Chosen anew for every blow and set before the move starts, so changed stats apply from the
    // next blow on.
    melee->DamageMultiplier = melee->IsFist() ? fistDamageMultipler : meleeWeaponDamageMultipler;
    melee->MeleeAttack(attackState);
    melee->PlayAttackSound(AudioSource);
}

// The current weapon's events

void WeaponController::PerformAttackEvent(Weapon& weapon) {
    weapon.PlayAttackSound(AudioSource);
    if (auto* ranged = weapon.As<RangedWeapon>()) {
        MakeShotFlash(ranged->Muzzle, ranged->GunSfx);
        MakeShotFireKick(ranged->FireKickPower);
    }
}

void WeaponController::InflictDamageEvent(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 hitPos,
                                          Vec3 hitVector) {
    // A firearm reports each pellet separately, so a shotgun's victim can be hit here several
    // times for one bullet, with the full `Damage` each time.
    victim.OnHit(weapon.WeaponDamageType, owner, weapon.Damage, hitPos, hitVector);
}

void WeaponController::AmmoChanged(Weapon& weapon) {
    if (const auto* ranged = weapon.As<RangedWeapon>()) UpdateAmmoText(*ranged);
}

void WeaponController::RechargeStarted(Weapon& weapon) {
    if (const auto* ranged = weapon.As<RangedWeapon>()) ranged->PlayRechargeSound(AudioSource);
}

void WeaponController::MakeShotFlash(Ref<Object> muzzle, Ref<GunSFX> gunSfx) const {
    if (const auto effects = WeaponManager::Instance(); effects && muzzle) effects->StartShootSFX(*muzzle, gunSfx);
}

void WeaponController::MakeShotFireKick(float kickPower) const {
    if (!Owner.As<Character::CharacterController::Player>()) return;
    auto& kick = Character::Effects::EffectManager::Instance()->Create<Character::Effects::FireKick>();
    kick.KickAngle = kickPower;
    kick.Play();
}

void WeaponController::UpdateAmmoText(const RangedWeapon& rangedWeapon) {
    if (Owner.As<Character::CharacterController::Player>() && AmmoText)
        AmmoText->SetValue(rangedWeapon.AmmoCountText());
}

// Ammunition

void WeaponController::AddAmmoSpecificWeapon(RangedWeapon& specificWeapon) {
    // Grants one cartridge's worth, to the reserve only: at a capacity of 7, "3 / 24" becomes "3 /
    // 31".
    specificWeapon.SetReserve(specificWeapon.Reserve() + specificWeapon.AmmoCartridgeCapacity);
    // Without it, the HUD would show the old reserve of a weapon in hand that shares this one's container.
    if (const auto held = CurrentWeapon().As<RangedWeapon>()) UpdateAmmoText(*held);
}

void WeaponController::AddAmmoByType(RangedWeaponType weapType) {
    const auto isOfType = [&](Ref<Weapon> weapon) {
        const auto ranged = weapon.As<RangedWeapon>();
        return ranged && ranged->RangedWeaponType == weapType;
    };
    const auto first = std::ranges::find_if(Weapons, isOfType);
    if (first == Weapons.end()) return;
    // The weapon in hand is preferred to an earlier one in the list of the same type. If no weapon
    // has that type, the ammunition is not granted at all.
    RangedWeapon& weapon = *(isOfType(CurrentWeapon()) ? CurrentWeapon() : *first).As<RangedWeapon>();
    AddAmmoSpecificWeapon(weapon);
    if (playerProfile) playerProfile->SaveWeaponsAmmo(weapon, weapon.AmmoCount());
}

void WeaponController::CheckReloadOnWakeUp() {
    // An empty weapon is loaded on the spot, without the reload delay. With a finite, empty
    // reserve it stays empty.
    if (const auto ranged = CurrentWeapon().As<RangedWeapon>(); ranged && ranged->IsCartridgeEmpty())
        ranged->RechargeFinish();
}

// Owning

void WeaponController::AddWeaponInList(Weapon& newWeapon) {
    if (!CheckIsThisWeaponControllerWeapon(newWeapon)) Weapons.emplace_back(newWeapon);
}

void WeaponController::RemoveWeaponFromList(Weapon& oldWeapon) {
    if (!CheckIsThisWeaponControllerWeapon(oldWeapon)) return;
    // Done while the old weapon is still listed, so that if it is in hand and a melee weapon is
    // found, it is put away properly before it is dropped.
    ActivateWeaponByType(WeaponType::Melee);
    std::erase(Weapons, Ref<Weapon>{oldWeapon});
}

void WeaponController::LostCurrentWeapon() {
    Lose(CurrentWeapon()->WeaponNameInList);
}

void WeaponController::LostHalfOfAllWeapon() {
    const int count = static_cast<int>(Weapons.size());
    if (count <= 1) return;
    // Needs its own case, because (2 - 1) / 2 below would round down to 0 and nothing would be
    // lost.
    if (count == 2) return Lose(Weapons[1]->WeaponNameInList);
    // The first weapon is spared, here and in the draw, so the half is taken of the others: 5 or 6
    // weapons lose 2.
    const int toLose = (count - 1) / 2;
    std::vector<Shop::WeaponNameList> lost;
    while (std::ssize(lost) < toLose) {
        const Shop::WeaponNameList drawn = Weapons[Random().Range(1, count)]->WeaponNameInList;
        if (std::ranges::find(lost, drawn) == lost.end()) lost.push_back(drawn);
    }
    // Losses are reported only after the draw is complete, so they cannot disturb the list that it
    // picks from.
    for (const Shop::WeaponNameList name : lost) Lose(name);
}

void WeaponController::Lose(Shop::WeaponNameList name) {
    // Needs a profile. The loss is only recorded there; `Weapons` is not edited here.
    playerProfile->ChangeWeaponStatus(NameOf(name), false);
}

}  // namespace KavoGame::Weapon
