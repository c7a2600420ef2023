/*
 * Records which weapons the player owns and how much ammunition they have, and keeps the
 * `WeaponController` in step with it. Ownership is stored under the weapon's name; ammunition is
 * looked up under its container's name, or the weapon's own if it has none, followed by
 * `BulletsInterline`. Firearms with the same container name therefore read one common count.
 * `InitWeaponsProfile` has to run before anything is bought, as it finds the controller.
 */
#include "game/world/shop/player_store_profile.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/base/enum_names.h"
#include "game/character/stats/stats_profile.h"
#include "game/core/profile/base_profile.h"
#include "game/npc_weapons/weapons/melee_weapon.h"
#include "game/npc_weapons/weapons/ranged_weapon.h"
#include "game/npc_weapons/weapons/weapon_controller.h"

namespace KavoGame::Shop {

using namespace engine;
using game::BaseProfile;
using Weapon::RangedWeapon;

PlayerStoreProfile& PlayerStoreProfile::Instance() {
    if (!instance) throw std::logic_error("PlayerStoreProfile is not initialized");
    return *instance;
}

void PlayerStoreProfile::InitWeaponsProfile() {
    weaponController = Self().Get<Weapon::WeaponController>();
    for (const auto& [name, weapon] : WeaponsManager) {
        if (!GetWeaponAvaible(NameOf(name))) continue;
        if (const auto firearm = weapon.As<RangedWeapon>()) {
            weaponController->AddWeaponInList(*firearm);
            // The whole stored count goes into the reserve. A container's name that no weapon
            // bears passes through `AmmoNameOf` unchanged, so it leads to the same count as the
            // weapon's name.
            firearm->SetReserve(GetWeaponAmmo(
                firearm->AmmoContainer ? std::string_view{firearm->AmmoContainer->AmmoName} : NameOf(name)));
        } else if (weapon.As<Weapon::MeleeWeapon>()) {
            weaponController->AddWeaponInList(*weapon);
        }
    }
    // Set last, so that this method does not publish a profile whose weapons are still being
    // loaded. The first one stays.
    if (!instance) instance = this;
}

bool PlayerStoreProfile::GetWeaponAvaible(std::string_view weaponName) const {
    // A weapon with nothing stored counts as not owned.
    return BaseProfile::ResolveValue(weaponName, false);
}

Ref<Weapon::Weapon> PlayerStoreProfile::GetWeaponByName(WeaponNameList name) const {
    const auto entry = std::ranges::find(WeaponsManager, name, &WeaponProfile::WeaponName);
    return entry == WeaponsManager.end() ? nullptr : entry->PlayerWeaponLink;
}

Ref<Weapon::Weapon> PlayerStoreProfile::Linked(std::string_view weaponName) const {
    const auto name = MemberNamed<WeaponNameList>(weaponName);
    return name ? GetWeaponByName(*name) : nullptr;
}

std::vector<Ref<Weapon::Weapon>> PlayerStoreProfile::LinkedAll(std::string_view weaponName) const {
    std::vector<Ref<Weapon::Weapon>> linked;
    // Several entries may bear one name, and a purchase reaches all of them, whereas
    // `GetWeaponByName` stops at the first. An unknown name gives an empty list, so nothing is
    // stored for it.
    for (const auto& [name, weapon] : WeaponsManager) {
        if (NameOf(name) == weaponName) linked.push_back(weapon);
    }
    return linked;
}

void PlayerStoreProfile::ChangeWeaponStatus(std::string_view weaponName, bool buy) {
    for (const Ref<Weapon::Weapon>& weapon : LinkedAll(weaponName)) {
        BaseProfile::StoreValue(buy, weaponName);
        // A firearm thus comes with some ammunition when bought, and has its counts set to zero
        // when taken away.
        ChangeWeaponBullets(weaponName, buy);
        if (buy) {
            weaponController->AddWeaponInList(*weapon);
        } else {
            weaponController->RemoveWeaponFromList(*weapon);
        }
    }
}

void PlayerStoreProfile::ChangeWeaponBullets(std::string_view weaponName, bool add) {
    for (const Ref<Weapon::Weapon>& weapon : LinkedAll(weaponName)) {
        const auto firearm = weapon.As<RangedWeapon>();
        if (!firearm) continue;
        if (add) {
            weaponController->AddAmmoSpecificWeapon(*firearm);
            // Has to follow the line above, because it saves the total that the firearm holds
            // after the addition.
            SaveWeaponsAmmo(firearm, firearm->AmmoCount());
        } else {
            firearm->AmmoInCartridgeCount = firearm->AmmoOutOfCartridgeCount = 0;
            SaveWeaponsAmmo(weaponName, 0);
        }
    }
}

// The answer is a view and owns no text: it points into the container's name or the caller's
// argument. A firearm whose container is named "Shells" gives "Shells"; an unknown name comes back
// as it is.
std::string_view PlayerStoreProfile::AmmoNameOf(std::string_view weaponName) const {
    const auto firearm = Linked(weaponName).As<RangedWeapon>();
    return firearm && firearm->AmmoContainer ? firearm->AmmoContainer->AmmoName : weaponName;
}

int PlayerStoreProfile::GetWeaponAmmo(std::string_view weaponName) const {
    return BaseProfile::ResolveValue(std::string{AmmoNameOf(weaponName)} + BulletsInterline, 0,
                                     {0, std::numeric_limits<int>::max()});
}

void PlayerStoreProfile::SaveWeaponsAmmo(Ref<Weapon::Weapon> savedWeapon, int ammoCount) {
    const auto entry = std::ranges::find(WeaponsManager, savedWeapon, &WeaponProfile::PlayerWeaponLink);
    // Found by reference, not by name; the ammunition of a weapon outside the list is not saved.
    if (entry == WeaponsManager.end()) return;
    const auto firearm = savedWeapon.As<RangedWeapon>();
    SaveWeaponsAmmo(firearm && firearm->AmmoContainer ? std::string_view{firearm->AmmoContainer->AmmoName}
                                                      : NameOf(entry->WeaponName),
                    ammoCount);
}

// Uses the name as given and looks for no container, unlike the overload above.
void PlayerStoreProfile::SaveWeaponsAmmo(std::string_view weaponName, int ammoCount) {
    BaseProfile::StoreValue(ammoCount, std::string{weaponName} + BulletsInterline);
}

int PlayerStoreProfile::Money() const {
    return Character::Stats::StatsProfile::Money();
}

void PlayerStoreProfile::SetMoney(int value) {
    Character::Stats::StatsProfile::SetMoney(value);
}

}  // namespace KavoGame::Shop
