#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/character/stats/character_stat.h"
#include "game/character/stats/stats_profile.h"

namespace engine {
class Object;
}

namespace KavoGame::Character::Stats {

/// What one stat is worth at each of its levels.
struct StatsMas {
    /// A label for whoever authors it.
    std::string name;
    StatsList stat = StatsList::none;
    std::array<float, StatsProfile::kTopStatLevel + 1> values{};
};

/// The player's experience, level, stamina and money, and what the upgrades bought so far are worth.
class StatsManager {
public:
    int UpgradePoints = 0;
    /// Seconds from empty to full.
    int TimeForFullStaminaRegeneration = 60;
    CharacterStat experience;
    CharacterStat level;
    CharacterStat stamina;
    CharacterStat money;
    std::vector<StatsMas> upgradeValues;
    /// Switched on at a level-up on foot. It may be empty.
    engine::Ref<engine::Object> LevelUpEffect;
    /// Shown while there are points to spend. It may be empty.
    engine::Ref<engine::Object> LevelUpButton;

    void Init() { UpdateStats(); }
    /// Reads everything from the profile again, and fills the stamina.
    void UpdateStats();
    /// 0 for a stat that has no row in `upgradeValues`.
    float GetStat(StatsList stat) const;

    /// What is left over after a level-up counts towards the next.
    void AddExperience(float exp);
    /// The level's display follows only with the next `UpdateStats`.
    void LevelUp();
    /// Never goes below 0.
    void ChangeMoney(int count);
    void CheckLevelUpButtonState() const;
};

}  // namespace KavoGame::Character::Stats
