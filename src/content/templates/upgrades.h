#pragma once

#include <array>
#include <string_view>

#include "content/screens/kit/icons.h"
#include "game/character/stats/upgrade_manager.h"

/// What upgrade points buy. The player's values and the upgrade screen both come from here.
namespace content::upgrades {

using KavoGame::Character::Stats::PanelsList;
using KavoGame::Character::Stats::StatsList;

struct Upgrade {
    StatsList stat;
    PanelsList tab;
    std::string_view title;
    /// How a value reads.
    std::string_view format;
    engine::ui::Icon icon;
    /// From level 0 to level 5.
    std::array<float, 6> values;
};

inline constexpr std::array<float, 6> kPool{100.f, 120.f, 140.f, 160.f, 180.f, 200.f};
inline constexpr std::array<float, 6> kDamage{1.f, 1.2f, 1.4f, 1.6f, 1.8f, 2.f};
inline constexpr std::array<float, 6> kPace{1.f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f};
inline constexpr std::array<float, 6> kHealing{0.f, 0.5f, 1.f, 1.5f, 2.f, 2.5f};
inline constexpr std::array<float, 6> kScatter{1.f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f};
/// For the stats that can be raised, but that no rule reads.
inline constexpr std::array<float, 6> kRanks{0.f, 1.f, 2.f, 3.f, 4.f, 5.f};

inline constexpr Upgrade kAll[] = {
    {StatsList::Health, PanelsList::Personage, "Health", "{}", icons::kHealth, kPool},
    {StatsList::HealthRegeneration, PanelsList::Personage, "Healing", "{} / s", icons::kHospital, kHealing},
    {StatsList::Stamina, PanelsList::Personage, "Stamina", "{}", icons::kEnergy, kPool},
    {StatsList::StaminaRegeneration, PanelsList::Personage, "Recovery", "Rank {}", icons::kTimer, kRanks},
    {StatsList::FistDamage, PanelsList::Fists, "Fist damage", "{}×", icons::kPunch, kDamage},
    {StatsList::FistAttackSpeed, PanelsList::Fists, "Fist speed", "{}×", icons::kKick, kPace},
    {StatsList::MeleeWeaponDamage, PanelsList::MeleeWeapon, "Melee damage", "{}×", icons::kRepair, kDamage},
    {StatsList::MeleeWeaponAttackSpeed, PanelsList::MeleeWeapon, "Melee speed", "{}×", icons::kSwap, kPace},
    {StatsList::ScatterBullets, PanelsList::RangeWeapon, "Scatter", "{}×", icons::kAim, kScatter},
    {StatsList::DrivingMaxSpeed, PanelsList::Car, "Top speed", "Rank {}", icons::kCar, kRanks},
    {StatsList::CarAcceleration, PanelsList::Car, "Acceleration", "Rank {}", icons::kFire, kRanks},
};

/// The player's level that it takes to raise a stat from each of its levels.
inline constexpr std::array kLevelsNeeded{1, 3, 5, 7, 9, 11};

}  // namespace content::upgrades
