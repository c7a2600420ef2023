#pragma once

#include "game/core/profile/profile_names.h"

namespace KavoGame::Character::Stats {

/// The player's progress, as the profile holds it. Every read and write goes to the store.
class StatsProfile {
public:
    static constexpr float percenOfExpForNextLevel = 0.2f;
    static constexpr float expForFirstLevel = 1000.f;
    static constexpr int kTopStatLevel = 5;

    StatsProfile() = delete;

    /// The shop keeps its money in the same entry.
    static int Money();
    static void SetMoney(int money);
    static int Level();
    static void SetLevel(int level);
    static int UpgradePoints();
    static void SetUpgradePoints(int points);
    /// Towards the next level. It reads back as a whole number.
    static float Experience();
    static void SetExperience(float experience);

    /// The level to which a stat has been raised, in 0..kTopStatLevel.
    static int GetStat(StatsList name);
    static void SaveStat(StatsList name, int value);

    static float ExpirienceForNextLevel() { return CalculateExpForLvl(Level(), expForFirstLevel); }
    /// `exp`, grown by a fifth `lvl` times.
    static float CalculateExpForLvl(int lvl, float exp);
};

}  // namespace KavoGame::Character::Stats
