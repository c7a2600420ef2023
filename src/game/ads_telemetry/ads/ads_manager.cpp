/*
 * Connects the game's screens to the rewarded video service and reports what happens to analytics.
 * The first manager becomes `instance` and subscribes to the service's events in `OnStart`. A
 * request goes through `ShowReward`, which either refuses with a toast or stores the action and
 * shows the video; the service's grant then leads to `OnRewardGranted`, which pays after a short
 * wait and reports at once. The position of the latest request is shared by all these reports.
 */
#include "game/ads_telemetry/ads/ads_manager.h"

#include <array>
#include <charconv>

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "engine/services/device.h"
#include "engine/services/rewarded_video.h"
#include "game/ads_telemetry/ads/usage.h"
#include "game/ads_telemetry/analytics/tracker.h"

namespace game {
namespace {

using namespace engine;
using Analytics::Answer;
using Analytics::Feature_AD_STATUS;
using Result = Feature_AD_STATUS::Result;

constexpr int kSceneAfterSplash = 1;
constexpr float kRewardDelay = 0.3f;  // real seconds
/// Of a new player's rewards on one day, these are reported.
constexpr int kFirstReportedReward = 3;
constexpr int kLastReportedReward = 10;

void ReportVideo(const std::string& position, Result result, Answer isOnline) {
    Analytics::Tracker::LogEvent(Feature_AD_STATUS{
        .action_name = Feature_AD_STATUS::Action::_ads_reward,
        .status_Ad_position = position,
        .status_result = result,
        .status_internet = isOnline,
    });
}

/// In plain decimals, never with an exponent, however small the revenue of one video is.
std::string DecimalText(double value) {
    // Fixed notation can be long: the smallest doubles need over 320 characters, and the largest
    // have 309 digits before the point. The buffer holds either, so the conversion cannot run out
    // of room.
    std::array<char, 400> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed).ptr};
}

void ReportImpression(const services::RewardedVideo::Impression& impression) {
    // An impression without a known revenue is still reported, with an empty value.
    const std::string revenue = impression.revenueUsd ? DecimalText(*impression.revenueUsd) : "";
    const std::vector<services::AnalyticsService::Parameter> parameters{
        {"ad_platform", impression.platform},
        {"ad_source", impression.network},
        {"ad_unit_name", impression.placement},
        {"ad_format", impression.instanceName},
        {"currency", "USD"},
        {"value", revenue},
    };
    services::Analytics().LogEvent("ad_impression", parameters);
}

}  // namespace

void AdsManager::OnCreate() {
    // A second manager, as when its scene is loaded again, removes itself and leaves `instance`
    // alone.
    if (instance) return Destroy(Self());
    instance = this;
    KeepAcrossLoads(Self());
}

void AdsManager::OnStart() {
    waitRewarded = RealSeconds(kRewardDelay);
    StartVideoService();
    // Brings the session and day up to date, which `ReportEarlyRewards` later reads.
    usage::CountStart();
    if (splashTime) Run(EndSplash(*splashTime));
}

void AdsManager::StartVideoService() {
    services::RewardedVideo& videos = services::Videos();
    videos.Start(idAds);
    videos.rewardGranted.Add(*this, &AdsManager::OnRewardGranted);
    videos.showFailed.Add(*this,
                          [this](std::string_view) { ReportVideo(rewardAdsPosition, Result::_fail, Answer::_yes); });
    // The service announces changes, and this flag keeps the latest, so that `ShowReward` and
    // `IsRewardedReady` need not ask.
    videos.availabilityChanged.Add(*this, [this](bool isAvailable) { _isRewardedAvaiable = isAvailable; });
    videos.impressionMade.Add(*this, ReportImpression);
}

Routine AdsManager::EndSplash(float seconds) {
    co_await Seconds(seconds);
    scenes::Load(kSceneAfterSplash);
}

void AdsManager::ShowReward(Delegate<> actionDone, std::string_view position) {
    // Must come before the check, because a refusal is reported with this position too.
    rewardAdsPosition = position;
    if (!_isRewardedAvaiable) return RefuseVideo();
    // Stored only when a video can be shown, so the action of a refused request never runs.
    actionRewarded = std::move(actionDone);
    services::Videos().Show();
}

void AdsManager::RefuseVideo() {
    // Asked once, so that the toast and the report give the same reason.
    const bool isOnline = CheckInternet();
    ShowMessage(isOnline ? "Video not avaiable!" : "No internet connection!");
    ReportVideo(rewardAdsPosition, Result::_fail, isOnline ? Answer::_yes : Answer::_no);
}

void AdsManager::OnRewardGranted() {
    // The routine waits on its own, so the reports below do not wait for the payment. A grant
    // without an action pays nothing but is still reported.
    if (actionRewarded) Run(PayReward());
    ReportVideo(rewardAdsPosition, Result::_succeed, Answer::NONE);
    LogEventCloud("Rewarded Close Event");
    ReportEarlyRewards();
}

Routine AdsManager::PayReward() {
    co_await waitRewarded;
    const Delegate<> action = actionRewarded;  // a copy, because it may ask for the next video
    action();
}

// Rewards are counted on days 0 and 1 only, and the counts 3 to 10 are reported. The third reward
// on day 0 of the first session sends two events, one for the session and one for the day; the
// second and the eleventh send none.
void AdsManager::ReportEarlyRewards() {
    const auto isReported = [](int count) { return count >= kFirstReportedReward && count <= kLastReportedReward; };
    // The day moves on only in `usage::CountStart`, so a run that goes past midnight keeps
    // reporting under the day it started on.
    if (const int day = usage::Day(); day == 0) {
        const int count = usage::CountReward();
        if (!isReported(count)) return;
        if (usage::Session() == 1) LogEventCloud(fmt::format("Event_CPA_Session_1_Rewarded_{}", count));
        LogEventCloud(fmt::format("Event_CPA_Day_0_Rewarded_{}", count));
    } else if (day == 1) {
        // Counts before the test, so that rewards outside the reported range still move the count
        // on.
        const int count = usage::CountReward();
        if (isReported(count)) LogEventCloud(fmt::format("Event_CPA_Day_1_Rewarded_{}", count));
    }
}

void AdsManager::LogEventCloud(std::string_view str) {
    services::Analytics().LogEvent(str);
}

void AdsManager::ShowMessage(std::string_view msg) {
    services::Device().ShowToast(msg);
}

bool AdsManager::CheckInternet() const {
    return services::Device().IsOnline();
}

}  // namespace game
