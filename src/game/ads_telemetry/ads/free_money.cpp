/*
 * Pays money in two ways: to the player in the running city for a finished video, and to the
 * stored profile for a first visit to one of the linked pages. The page bonus is guarded by one
 * stored mark, which also decides the text on the button.
 */
#include "game/ads_telemetry/ads/free_money.h"

#include "engine/scene/time.h"
#include "engine/services/configuration.h"
#include "engine/services/device.h"
#include "engine/storage/store.h"
#include "engine/ui/text.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/character/stats/stats_profile.h"
#include "game/core/in_game_log_manager.h"
#include "game/core/profile/base_profile.h"

using namespace engine;

namespace KavoGame::GlobalComponent {

void FreeMoneyManager::OnCreate() {
    // Starts a whole period in the past: at game time 10, with a period of 120, this is -110.
    lastWatchTime = time::Now() - UpdateTime;
}

void FreeMoneyManager::ButtonClick() {
    lastWatchTime = time::Now();
}

void FreeMoneyManager::Callback(game::RewardResult result) const {
    // A failed or skipped video pays nothing and leaves no message.
    if (result != game::RewardResult::Finished) return;
    Character::PlayerInteractionsManager::ScenePlayer()->ChangeMoney(RewardedMoneyCount);
    InGameLogManager::Instance().RegisterNewMessage(MessageType::Money, std::to_string(RewardedMoneyCount));
}

}  // namespace KavoGame::GlobalComponent

namespace KavoGame::FollowUs {

using Character::Stats::StatsProfile;
using game::BaseProfile;

namespace {

constexpr std::string_view kBonusKey = "SocialBonus";

}  // namespace

bool FollowUs::BonusUsed() {
    return BaseProfile::ResolveValue(kBonusKey, false);
}

void FollowUs::SetBonusUsed(bool used) {
    BaseProfile::StoreValue(used, kBonusKey);
}

void FollowUs::Open(std::string_view setting) const {
    services::Device().OpenLink(services::Configured(setting));
    // The link opens on every press, but both pages share this mark, so whichever is opened first
    // pays and the other does not.
    if (!BonusUsed()) {
        // Has to live until both writes below are done, hence the block of its own.
        const store::Transaction payment;  // a kill keeps both the mark and the money, or neither
        SetBonusUsed(true);
        StatsProfile::SetMoney(StatsProfile::Money() + bonus);
    }
    ChangeText();
}

void FollowUs::ChangeText() const {
    // The amount is part of the text, so a change of `bonus` needs a change here as well.
    bonusText->SetValue(BonusUsed() ? "follow us" : "follow us to get bonuses 2000");
}

}  // namespace KavoGame::FollowUs
