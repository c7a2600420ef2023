#pragma once

// The enumerations whose member names are the names of profile entries. Renaming a member loses what players have
// saved.

namespace game {

/// What a reset of the player's progress keeps.
enum class SystemSettingsList { QualityLevel, FarClipPlane, SoundVolume, MusicVolume, PerformanceDetected };

}  // namespace game

namespace KavoGame::Character::Stats {

/// The values that the player can upgrade; an entry holds the level reached.
enum class StatsList {
    none = -1,
    Health,
    HealthRegeneration,
    Stamina,
    StaminaRegeneration,
    DrivingMaxSpeed,
    CarAcceleration,
    FistDamage,
    FistAttackSpeed,
    MeleeWeaponDamage,
    MeleeWeaponAttackSpeed,
    ScatterBullets,
};

enum class StatsProfileList { Money, Experience, Level, UpgradePoints };

}  // namespace KavoGame::Character::Stats

namespace KavoGame::Shop {

/// An entry holds whether the player owns that weapon.
enum class WeaponNameList {
    None = -1,
    Baton,
    Bat,
    SmallKnife,
    Crowbar,
    GolfClub,
    Knife,
    Axe,
    Glock,
    Magnum,
    DesertEagle,
    Ak74,
    M4A1,
    PKM,
    Shotgun,
    ShortShotgun,
    SPAS,
    Uzi,
    Launcher,
    Blaster,
    Lasergun,
    Railgun,
    FLASH,
    RPG,
    Minigun,
};

}  // namespace KavoGame::Shop

namespace KavoGame::GlobalComponent::Qwest {

enum class QwestProfileList { QwestStatus, QwestArrow };

}  // namespace KavoGame::GlobalComponent::Qwest
