#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "content/art/kit/model.h"
#include "content/sound/sounds.h"
#include "engine/scene/template.h"
#include "engine/ui/artwork.h"
#include "game/character/attack_state.h"
#include "game/core/profile/profile_names.h"

/// What there is to fight with.
namespace content::weapons {

using KavoGame::Shop::WeaponNameList;

struct Melee {
    KavoGame::Weapon::MeleeWeaponType grip;
    Sound hit;
};

/// What leaves a gun.
enum class Shot { Bullet, Bolt, Beam, Rail, Grenade, Rocket, Fireball };

struct Firearm {
    KavoGame::Weapon::RangedWeaponType type;
    Shot shot;
    int cartridge;
    float reloadSeconds;
    Sound reload;
    /// The player's: metres astray for each metre of range.
    float scatter;
    /// Degrees.
    float kick;
    /// The guns that name one calibre share their ammunition.
    std::string_view calibre = {};
};

struct WeaponKind {
    /// None for the fists.
    WeaponNameList name;
    std::string_view title;
    Model (*model)();
    /// Of a blow, a pellet or a blast, in the player's hands.
    float damage;
    /// Seconds between attacks.
    float delay;
    Sound attack;
    std::variant<Melee, Firearm> use;

    /// "Fist", or the member's name.
    std::string_view ObjectName() const;
};

/// The fists, and then every weapon in the order of `WeaponNameList`.
std::span<const WeaponKind> Arsenal();
const WeaponKind& KindOf(WeaponNameList name);

engine::ui::Artwork IconOf(const WeaponKind& kind);
/// A blade's point, or a gun's muzzle.
engine::Vec3 TipOf(const WeaponKind& kind);
/// Adds the child "Model", which only shows the weapon; the minigun's has a child "Barrels" that turns about its x
/// axis.
engine::Object& AddModel(const WeaponKind& kind, engine::Object& parent);

}  // namespace content::weapons
