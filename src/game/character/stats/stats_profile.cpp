/*
 * Reads and writes the player's progress through BaseProfile. The name of an enumerator is the
 * key, so renaming one loses sight of what was stored under it. Each getter supplies the value for
 * a missing entry and the range asked for.
 */
#include "game/character/stats/stats_profile.h"

#include <limits>

#include "engine/base/enum_names.h"
#include "game/core/profile/base_profile.h"

namespace KavoGame::Character::Stats {
namespace {

constexpr int kMostWhole = std::numeric_limits<int>::max();

/// The level whose experience target is the last that the stored experience, a whole number, can reach.
constexpr int kTopLevel = [] {
    // Counts how often the target can grow before the next one would pass kMostWhole. If the first
    // target were 1000 and the share 0.5, it would run 1000, 1500, 2250 and so on.
    int level = 0;
    for (float target = StatsProfile::expForFirstLevel;
         target + target * StatsProfile::percenOfExpForNextLevel <= static_cast<float>(kMostWhole); ++level) {
        target += target * StatsProfile::percenOfExpForNextLevel;
    }
    return level;
}();

int Read(auto entry, int whenMissing, engine::store::Range<int> range) {
    return game::BaseProfile::ResolveValue(engine::NameOf(entry), whenMissing, range);
}

void Write(auto entry, auto value) {
    game::BaseProfile::StoreValue(value, engine::NameOf(entry));
}

}  // namespace

int StatsProfile::Money() {
    return Read(StatsProfileList::Money, 0, {0, kMostWhole});
}

void StatsProfile::SetMoney(int money) {
    Write(StatsProfileList::Money, money);
}

int StatsProfile::Level() {
    return Read(StatsProfileList::Level, 1, {1, kTopLevel});
}

void StatsProfile::SetLevel(int level) {
    Write(StatsProfileList::Level, level);
}

int StatsProfile::UpgradePoints() {
    // A new profile has one point to spend although it is still at level 1.
    return Read(StatsProfileList::UpgradePoints, 1, {0, kMostWhole});
}

void StatsProfile::SetUpgradePoints(int points) {
    Write(StatsProfileList::UpgradePoints, points);
}

float StatsProfile::Experience() {
    return static_cast<float>(Read(StatsProfileList::Experience, 0, {0, kMostWhole}));
}

void StatsProfile::SetExperience(float experience) {
    Write(StatsProfileList::Experience, experience);
}

int StatsProfile::GetStat(StatsList name) {
    return Read(name, 0, {0, kTopStatLevel});
}

void StatsProfile::SaveStat(StatsList name, int value) {
    Write(name, value);
}

float StatsProfile::CalculateExpForLvl(int lvl, float exp) {
    // The growth compounds: a share of 0.5 and a lvl of 2 would take 100 to 150 and then 225. With
    // lvl at 0 or below, exp comes back as it was.
    for (int i = 0; i < lvl; ++i) exp += exp * percenOfExpForNextLevel;
    return exp;
}

}  // namespace KavoGame::Character::Stats
