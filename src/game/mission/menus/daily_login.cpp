/*
 * Keeps the seven-day login calendar and pays its rewards. The state lives in three stored values:
 * the day's number, when it began, and whether it is claimed. CheckClaimedLogin is the one place
 * that moves the calendar on, and the panel calls it each time it is enabled before reading the
 * day. A claim then pays, marks the day and sends the coins flying.
 */
#include "game/mission/menus/daily_login.h"

#include "engine/host/calendar.h"
#include "engine/math/random.h"
#include "engine/scene/tween.h"
#include "engine/storage/store.h"
#include "game/ads_telemetry/ads/ads_manager.h"
#include "game/mission/menus/canvas_managment.h"
#include "game/mission/save/database.h"
#include "game/mission/save/game_configration.h"
#include "game/mission/save/manager.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kDayKey = "count_login";
constexpr std::string_view kBeganKey = "last_day_play";
constexpr std::string_view kClaimedKey = "login_7_claimed";

struct Reward {
    int coins = 0;
    /// Given instead, while it is locked. Such a day cannot be doubled.
    std::optional<int> character;
};

// Days count from 1 and the table from 0, so day 3 reads entry 2: 2000 coins, or hero 1 while
// locked. Days outside the seven pay nothing.
Reward RewardOf(int day) {
    constexpr std::array<Reward, UILogin7Day::kDays> kRewards{
        {{1000}, {1500}, {2000, 1}, {2000}, {3000}, {6000}, {6000, 3}}};
    return day >= 1 && day <= UILogin7Day::kDays ? kRewards[static_cast<std::size_t>(day - 1)] : Reward{};
}

std::chrono::day DayOfMonth(calendar::DateTime time) {
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(time)}.day();
}

// The three values change together. If the claimed mark were left at 1, the new day would count as
// claimed from its start.
void BeginDay(int day) {
    store::SetText(kBeganKey, calendar::ToText(calendar::LocalNow()));
    store::SetInt(kDayKey, day);
    store::SetInt(kClaimedKey, 0);
}

}  // namespace

void CoinEff::Init() {
    Self().SetActive(true);
    Run(Fly());
}

Routine CoinEff::Fly() {
    constexpr float kFloat = 0.35f;
    tween::Move(Self(), Self().Position() + Vec3{Random().Range(-kFloat, kFloat), kFloat, 0.f}, {.seconds = 2.f});
    co_await Seconds(Random().Range(0.35f, 0.8f));
    tween::Move(Self(), _target->Position(), {.seconds = 1.f});
    co_await Seconds(1.f);
    Self().SetActive(false);
}

int UILogin7Day::GetCountDayLogin() {
    return store::Int(kDayKey, 0, {0, 2 * kDays});
}

bool UILogin7Day::IsOver() {
    const int day = GetCountDayLogin();
    return day > kDays || (day == kDays && store::Int(kClaimedKey) == 1);
}

int UILogin7Day::CoinsOf(int day) {
    return RewardOf(day).coins;
}

bool UILogin7Day::CheckClaimedLogin() {
    if (!store::Has(kBeganKey)) BeginDay(1);
    if (store::Int(kClaimedKey) != 1) return false;

    // Only the day of the month counts, so a month to the day is still "today".
    const std::optional<calendar::DateTime> began = calendar::FromText(store::Text(kBeganKey));
    // The date compared is the one on which the day began, not that of the claim. A date that
    // cannot be read counts as another day.
    if (began && DayOfMonth(*began) == DayOfMonth(calendar::LocalNow())) return true;

    const int day = GetCountDayLogin();
    // Past the calendar's end the count runs from 8 to 14 and then back to 8. It never returns to
    // the first seven, so IsOver stays true.
    BeginDay(day == 2 * kDays ? kDays + 1 : day + 1);
    return false;
}

void UILogin7Day::OnCreate() {
    if (!instance) instance = *this;
}

void UILogin7Day::OnEnable() {
    // Checked first: opened past midnight, the panel would otherwise pay yesterday's reward again and lose today's.
    isReady = !CheckClaimedLogin();
    countLogin = std::max(GetCountDayLogin(), 1);
    ShowDay();
}

void UILogin7Day::ShowDay() {
    for (int day = 1; day <= kDays; ++day) {
        const auto index = static_cast<std::size_t>(day - 1);
        // On day 3, days 1 and 2 are ticked and tile 3 is lit. Once claimed, tile 3 is ticked too
        // and no tile is lit.
        _listCheckClaim[index]->SetActive(day < countLogin || (day == countLogin && !isReady));
        listUIReward[index]->Child(0).SetActive(day == countLogin && isReady);
    }
    btnActiveClaim->SetActive(isReady);
    btnActiveClaimX2->SetActive(isReady && !RewardOf(countLogin).character);
    _btOk->SetActive(!isReady);
}

void UILogin7Day::ButtonClaim(int mul) {
    // Clearing the flag as it is read lets a day be paid once, even if a plain claim and the
    // video's callback both arrive.
    if (!std::exchange(isReady, false)) return;
    const store::Transaction claim;  // a character given on this day, the coins and the day's mark: all or none
    GiveReward(mul);
    mainUI->SetTextCash();
    Manager::instance->ShowMessage("Successfully!");
    ShowDay();
    Manager::SaveDataWith([] { store::SetInt(kClaimedKey, 1); });
    for (const Ref<CoinEff>& coin : _coinEff) coin->Init();
}

void UILogin7Day::GiveReward(int mul) {
    const Reward reward = RewardOf(countLogin);
    if (reward.character && !GameConfigration::PlayerUnlock(*reward.character)) {
        GameConfigration::UnlockPlayer(*reward.character);
        mainUI->LoadCharacter();
    } else {
        // The multiplier touches coins alone: day 2 doubled pays 3000. A hero's day pays its coins
        // here if that hero is already owned.
        Manager::database->SetCoin(Manager::database->Coin() + reward.coins * mul);
    }
}

void UILogin7Day::ButtonClaimX2Ads() {
    AdsManager::instance->ShowReward({*this, [this] { ButtonClaim(2); }}, "Claim_X2");
}

}  // namespace game
