#pragma once

#include "game/npc_weapons/weapons/ranged_weapon.h"
#include "game/npc_weapons/weapons/weapon_controller.h"
#include "support/on_foot.h"

/// `OnFoot`, with a way to get weapons.
class Armed : public OnFoot {
public:
    using OnFoot::OnFoot;
    using Name = KavoGame::Shop::WeaponNameList;

    KavoGame::Weapon::WeaponController& Weapons() const { return *Player().weaponController; }
    KavoGame::Weapon::RangedWeapon& Gun() const {
        return *Weapons().CurrentWeapon().As<KavoGame::Weapon::RangedWeapon>();
    }

    /// As the shop would give it.
    static void Buy(Name name, int cartridges = 1);
    /// Buys it, takes it in hand, and waits until it is ready.
    void Wield(Name name, int cartridges = 1);
    /// One that takes many hits.
    static HitEntity& AddDummy(engine::Vec3 position, Faction faction = Faction::Gang);
    static float HarmTo(const HitEntity& entity) { return entity.Health.Max - entity.Health.Current; }
    /// The point that lies under the middle of the screen, `metres` ahead of the player, dropped to the player's feet.
    engine::Vec3 InSights(float metres) const;
    /// The objects of that template that are in the world now.
    static int CountOf(std::string_view templateName);
};
