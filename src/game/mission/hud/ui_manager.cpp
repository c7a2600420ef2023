/*
 * Shows the coins, objective progress, wanted stars and end-panel rewards of a game, and credits
 * money to the saved balance. UpdateMoney changes that balance and its text together, and both
 * flying money and video rewards go through it. The figure that links the rest is totalReward: it
 * is set as a mission starts, grows as money lands, fills the end panels, and is what the level
 * manager pays out after a win.
 */
#include "game/mission/hud/ui_manager.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads_telemetry/ads/ads_manager.h"
#include "game/core/constants.h"
#include "game/mission/level/level_manager.h"
#include "game/mission/save/game_configration.h"
#include "game/mission/save/manager.h"
#include "game/mission/spawning/kavo_pool_manager.h"

namespace game {
namespace {

using namespace engine;

constexpr int kFirstLevelReward = 1000;  // coins
constexpr int kRewardPerLevel = 500;
constexpr int kVideoFactor = 3;
constexpr int kMostStars = 5;
constexpr float kMoneyFlight = 1.5f;  // seconds
constexpr float kBloodFade = 0.05f;

}  // namespace

void UIManager::OnCreate() {
    if (!instance) instance = this;
}

void UIManager::OnStart() {
    const bool isMission = !LevelManager::IsFreeMode();
    if (isMission) {
        // Index 0 is worth 1000 coins; index 3 is worth 1000 + 3 * 500 = 2500.
        totalReward = kFirstLevelReward + GameConfigration::CurrentLevel() * kRewardPerLevel;
        wantedPanel->SetActive(false);
    }
    UpdateMoney(0);
    missionInPause->Self().SetActive(isMission);
    // The end panels set the scale to 0, and going home from one does not put it back, so a new
    // game sets its own speed.
    time::SetScale(1.f);
    log::Error("{}{}", kModeLine, *LevelManager::mode);
}

void UIManager::UpdateMoney(int amount) {
    Database& saved = *Manager::database;
    // Adding in double keeps a balance near the integer limit from overflowing before the rounding
    // can clamp it.
    saved.SetCoin(RoundToInt(static_cast<double>(saved.Coin()) + amount));  // which saturates
    txtMoney->SetNumber(saved.Coin());
}

void UIManager::FlyMoney(const Object& from, int reward) {
    const Ref<Object> money =
        kavoPoolManager::Instance()->InitObject(moneyEffect, from.Position(), kNoRotation, canvas);
    // Nothing is credited until the flight ends, so an end panel filled in before then shows a
    // total without this money.
    const auto arrive = [this, money, reward] {
        totalReward += reward;
        UpdateMoney(reward);
        money->SetActive(false);
    };
    tween::Move(*money, moneyPositionEnd->Position(),
                {.seconds = kMoneyFlight, .ease = Ease::InQuad, .onDone = {*this, arrive}});
}

void UIManager::OnObjectiveComplete(int current, int target) {
    _countObjective->SetValue(fmt::format("Kill : {}/{}", current, target));
    _fillObjective->SetFill(static_cast<float>(current) / static_cast<float>(target));
}

void UIManager::DeActiveObjectiveCount() {
    _countObjective->Self().SetActive(false);
    _fillObjective->Self().SetActive(false);
}

void UIManager::UpdateMissionPause(std::string_view text) {
    missionInPause->SetValue(text);
}

void UIManager::ShowSubmission(bool shown) {
    submission->Child(0).SetActive(shown);
    submission->Get<ui::Image>()->SetEnabled(!shown);
}

void UIManager::IncreaseStarWanted() {
    // The index is the count before the change: with 2 stars lit, entry 2 lights up and the count
    // becomes 3. The list needs five entries, since at() throws beyond its end.
    if (starWanted < kMostStars) listStarWanted.at(static_cast<std::size_t>(starWanted++))->SetActive(true);
}

void UIManager::DecreaseStarWanted() {
    if (starWanted > 0) listStarWanted.at(static_cast<std::size_t>(--starWanted))->SetActive(false);
}

void UIManager::EffectBlood() {
    effectBlood->CrossFade(Constants::EFFECT_BLOOD, kBloodFade);
}

void UIManager::UpdateReward() {
    ShowReward(*txtCurReward, *txtX3Reward);
}

void UIManager::UpdateRewardFreeMode() {
    ShowReward(*txtCurRewardFreeMode, *txtX3RewardFreeMode);
}

void UIManager::ShowReward(ui::Text& plain, ui::Text& tripled) const {
    plain.SetNumber(totalReward);
    tripled.SetNumber(totalReward * kVideoFactor);
}

void UIManager::WatchAdsX3Reward() {
    OfferTripleReward("video_x3_endgame", txtCurReward, buttonX3);
}

void UIManager::WatchAdsX3RewardFreeMode() {
    OfferTripleReward("video_x3_endgame_freemode", txtCurRewardFreeMode, buttonX3FreeMode);
}

void UIManager::OfferTripleReward(std::string_view placement, Ref<ui::Text> shown, Ref<Object> button) {
    // The total is read when this runs, not when the button is pressed, so money that lands in
    // between is tripled too. Raising totalReward itself would upset PayReward, which pays any
    // growth since its last payment: 2500 turned into 7500 would bring another 5000 on leaving.
    const auto pay = [this, shown, button] {
        shown->SetNumber(totalReward * kVideoFactor);
        UpdateMoney(totalReward * kVideoFactor);
        Manager::instance->SaveData();
        button->SetActive(false);
        Manager::instance->ShowMessage(Constants::NOTI_SUCCESSFULLY);
    };
    AdsManager::instance->ShowReward({*this, pay}, placement);
}

void CashUpdate::OnStart() {
    Cash = Self().Get<ui::Text>();
}

void CashUpdate::OnFrame() {
    if (!WebCount) Cash->SetNumber(Manager::database->Coin());
}

}  // namespace game
