/*
 * Spends upgrade points on stats and keeps the upgrade screen in step. A row passes itself to the
 * single manager, which checks the points, the player's level and the stat's cap, stores the
 * purchase through StatsProfile and then refreshes the row, the points and the player. Progress is
 * not cached here: checks and displays read the profile again. The manager has to be created
 * before a row is enabled, because colouring the row's button goes through Instance(), which
 * throws without one.
 */
#include "game/character/stats/upgrade_manager.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/storage/store.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"

namespace KavoGame::Character::Stats {
namespace {

using namespace engine;

constexpr float kDimmedOpacity = 0.3f;

}  // namespace

void UpgradeElement::OnStart() {
    UpgradeManager::LoadCurrentUpgrades(*this);
}

void UpgradeElement::Upgrade() {
    UpgradeManager::Instance().Upgrade(*this);
    // The raised stat may now ask for a higher player level, so the button is judged again, even
    // after a refused purchase.
    UpdateButtonImage();
}

// Only the level decides the look. A bright button can still be refused for lack of points or
// because the stat is at its top.
void UpgradeElement::UpdateButtonImage() {
    ButtonImage->color =
        kWhite.WithAlpha(UpgradeManager::Instance().EnoughLevelForStatUping(*this) ? 1.f : kDimmedOpacity);
}

void UpgradeElement::SwitchButton() {
    UpgradeManager::Instance().SwitchBackground(panel);
}

UpgradeManager& UpgradeManager::Instance() {
    if (!instance) throw std::logic_error("UpgradeManager is not initialized");
    return *instance;
}

void UpgradeManager::OnCreate() {
    if (!instance) instance = this;
}

void UpgradeManager::Upgrade(UpgradeElement& element) {
    const int points = StatsProfile::UpgradePoints();
    if (points <= 0 || !EnoughLevelForStatUping(element)) {
        log::Info("Not enught upgrade points or not Enough Level For Stat Uping");
        return;
    }
    const int statLevel = StatsProfile::GetStat(element.stat);
    if (statLevel >= StatsProfile::kTopStatLevel) {
        log::Info("max lvl for this stat");
        return;
    }

    {
        const store::Transaction purchase;  // a kill keeps both the spent point and the stat it raised, or neither
        StatsProfile::SetUpgradePoints(points - 1);
        StatsProfile::SaveStat(element.stat, statLevel + 1);
    }
    // The displays read the profile, so they are refreshed only after both values have been
    // written.
    LoadCurrentUpgrades(element);
    UpdateSP();
    PlayerInteractionsManager::ScenePlayer()->UpdateStats();
}

bool UpgradeManager::EnoughLevelForStatUping(const UpgradeElement& element) const {
    // An empty table means no level requirement. Leaving here also keeps size() - 1 from wrapping
    // round and back() from being called on an empty vector.
    if (LevelPerStatLevel.empty()) return true;
    const auto statLevel = static_cast<std::size_t>(StatsProfile::GetStat(element.stat));
    // With {1, 3, 5}, a stat at level 1 needs player level 3, and one at level 4 is held to index
    // 2 and needs 5.
    const int needed = LevelPerStatLevel[std::min(statLevel, LevelPerStatLevel.size() - 1)];
    // The last entry is also a ceiling: with {1, 9, 5}, a stat at level 1 needs 5, not 9.
    return StatsProfile::Level() >= std::min(needed, LevelPerStatLevel.back());
}

void UpgradeManager::UpdatePanels() {
    const float experience = StatsProfile::Experience();
    // At level 2 this is 1000 grown by a fifth twice, 1440.
    const float target = StatsProfile::ExpirienceForNextLevel();
    level->SetNumber(StatsProfile::Level());
    UpdateSP();
    experienceCurrent->SetNumber(std::llround(experience));
    experienceTarget->SetNumber(std::llround(target));
    experienceSlider->SetRange(0.f, target);
    experienceSlider->SetValue(experience);
}

void UpgradeManager::UpdateSP() {
    skillPoints->SetNumber(StatsProfile::UpgradePoints());
}

void UpgradeManager::LoadCurrentUpgrades(UpgradeElement& element) {
    element.progressBar->SetValue(static_cast<float>(StatsProfile::GetStat(element.stat)));
}

void UpgradeManager::SwitchBackground(PanelsList panel) {
    // Every tab is set on each call, so the one chosen before goes off without being remembered. A
    // panel that no tab has turns them all off.
    for (const UpgradePanel& tab : panels) tab.background->artwork = tab.type == panel ? tab.onButton : tab.offButton;
}

}  // namespace KavoGame::Character::Stats
