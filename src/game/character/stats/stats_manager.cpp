/*
 * Links the live stats to the stored profile. UpdateStats loads the profile into the stats and
 * their displays, while AddExperience, LevelUp and ChangeMoney write their results back. GetStat
 * turns a stored upgrade level into its worth, which for stamina sets both the maximum and the
 * rate of regeneration.
 */
#include "game/character/stats/stats_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/storage/store.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/character/stats/stat_displays.h"

namespace KavoGame::Character::Stats {

void StatsManager::UpdateStats() {
    const float fullStamina = GetStat(StatsList::Stamina);
    stamina.Setup(fullStamina, fullStamina);
    stamina.RegenPerSecond = fullStamina / static_cast<float>(TimeForFullStaminaRegeneration);
    stamina.regenStore = 0.f;  // or an upgrade would not quicken it until the next scene

    experience.Setup(StatsProfile::Experience(), StatsProfile::ExpirienceForNextLevel());
    level.Setup(static_cast<float>(StatsProfile::Level()), 0.f);
    money.Setup(static_cast<float>(StatsProfile::Money()), 0.f);
    UpgradePoints = StatsProfile::UpgradePoints();
    CheckLevelUpButtonState();
}

float StatsManager::GetStat(StatsList stat) const {
    const auto row = std::ranges::find(upgradeValues, stat, &StatsMas::stat);
    // The level is read with kTopStatLevel as its upper limit, and values has one entry more than
    // that, so the index fits.
    return row == upgradeValues.end() ? 0.f : row->values[static_cast<std::size_t>(StatsProfile::GetStat(stat))];
}

void StatsManager::AddExperience(float exp) {
    // A kill keeps the levels gained, their points and the experience left over, or none of them: the experience
    // stored before would bring the same levels again.
    const engine::store::Transaction gain;
    float total = experience.Current + exp;
    while (total >= experience.Max) {
        LevelUp();
        // Taken before Setup replaces it. With 80 of 100 and 50 gained, total is 130: one level,
        // exp becomes 30, and the loop goes on only if 30 reaches the new maximum.
        const float oldMax = experience.Max;
        experience.Setup(0.f, StatsProfile::ExpirienceForNextLevel());
        StatsProfile::SetExperience(0.f);
        exp = total - oldMax;
        total = 0.f + exp;
    }
    // Current is 0 after a level-up and untouched otherwise, so exp is what remains to be added in
    // both cases.
    experience.SetAmount(exp);
    StatsProfile::SetExperience(experience.Current);
}

void StatsManager::LevelUp() {
    if (LevelUpEffect && !PlayerInteractionsManager::IsPlayerInVehicle()) LevelUpEffect->SetActive(true);
    StatsProfile::SetUpgradePoints(StatsProfile::UpgradePoints() + 1);
    ++UpgradePoints;
    StatsProfile::SetLevel(StatsProfile::Level() + 1);
    CheckLevelUpButtonState();
    engine::log::Info("new lvl: {}", StatsProfile::Level());
}

void StatsManager::ChangeMoney(int count) {
    // Works on Current directly, as Set would cap the money at Max. 30 with a change of -50 ends
    // at 0.
    money.Current = std::max(0.f, money.Current + static_cast<float>(count));
    StatsProfile::SetMoney(engine::FloorToInt(money.Current));
    if (money.StatDisplay) money.StatDisplay->SetCurrent(money.Current);
}

void StatsManager::CheckLevelUpButtonState() const {
    if (LevelUpButton) LevelUpButton->SetActive(UpgradePoints > 0);
}

}  // namespace KavoGame::Character::Stats
