#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "game/core/profile/profile_names.h"

namespace KavoGame::Weapon {
class Weapon;
class WeaponController;
}  // namespace KavoGame::Weapon

namespace KavoGame::Shop {

/// The weapon on the player that a name stands for.
struct WeaponProfile {
    WeaponNameList WeaponName = WeaponNameList::None;
    engine::Ref<Weapon::Weapon> PlayerWeaponLink;
};

/// The one place where the player's weapons, ammunition and money reach the profile. A `weaponName` is the name of a
/// member of `WeaponNameList`; one that no entry carries changes nothing.
class PlayerStoreProfile final : public engine::Component {
public:
    /// Throws until `InitWeaponsProfile` has run.
    static PlayerStoreProfile& Instance();

    /// Gives the player what it owns. Called once, after the weapon controller's initialisation.
    void InitWeaponsProfile();

    bool GetWeaponAvaible(std::string_view weaponName) const;
    engine::Ref<Weapon::Weapon> GetWeaponByName(WeaponNameList name) const;
    /// A firearm comes with one cartridge, and goes with all its own ammunition.
    void ChangeWeaponStatus(std::string_view weaponName, bool buy);

    /// Adds one cartridge or empties the weapon, whether or not it is owned.
    void ChangeWeaponBullets(std::string_view weaponName, bool add);
    /// What is stored for the weapon, or for the container that it shares.
    int GetWeaponAmmo(std::string_view weaponName) const;
    void SaveWeaponsAmmo(engine::Ref<Weapon::Weapon> savedWeapon, int ammoCount);
    void SaveWeaponsAmmo(std::string_view weaponName, int ammoCount);

    /// The player's money, which the stats keep: see `StatsProfile::Money`.
    int Money() const;
    void SetMoney(int value);

    std::vector<WeaponProfile> WeaponsManager;
    /// Ends the key of every entry of ammunition.
    std::string BulletsInterline = "Bullets";

private:
    engine::Ref<Weapon::Weapon> Linked(std::string_view weaponName) const;
    /// Every entry of that name, in their order.
    std::vector<engine::Ref<Weapon::Weapon>> LinkedAll(std::string_view weaponName) const;
    std::string_view AmmoNameOf(std::string_view weaponName) const;

    static inline engine::Ref<PlayerStoreProfile> instance;

    engine::Ref<Weapon::WeaponController> weaponController;
};

}  // namespace KavoGame::Shop
