#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/scene/object.h"

namespace game {

/// The game's only caller of the video service. The first one lasts for the whole run: it counts the start, ends the
/// splash screen, and then shows rewarded videos for any screen that asks.
class AdsManager final : public engine::Component {
public:
    static inline engine::Ref<AdsManager> instance;

    /// Offers a video. `actionDone` runs shortly after it has been watched to its end, even in a pause, and not at all
    /// otherwise; a later request replaces it. Without a video, a toast says why. `position` is only for analytics.
    void ShowReward(engine::Delegate<> actionDone, std::string_view position);
    bool IsRewardedReady() const { return _isRewardedAvaiable; }

    /// The game has no interstitials, so `actionDone` runs at once.
    void ShowInterstitial(const engine::Delegate<>& actionDone, std::string_view /*position*/) { actionDone(); }
    void LoadInterstitial() {}

    /// Sends a plain analytics event, whether or not the tracker is ready.
    void LogEventCloud(std::string_view str);
    /// Shows a toast.
    void ShowMessage(std::string_view msg);
    bool CheckInternet() const;

    /// The application's key at the video service.
    std::string idAds;
    /// Seconds of game time after which it loads the second scene. Without a value it loads none: a game started
    /// directly in another scene would otherwise be thrown to the main menu after the splash wait.
    std::optional<float> splashTime = 6.f;

private:
    void OnCreate() override;
    void OnStart() override;

    void StartVideoService();
    void OnRewardGranted();
    void RefuseVideo();
    void ReportEarlyRewards();
    engine::Routine EndSplash(float seconds);
    engine::Routine PayReward();

    /// From the end of a video to its reward, in real time.
    decltype(engine::RealSeconds(0.f)) waitRewarded{};
    /// Of the latest request; a new request replaces them.
    static inline engine::Delegate<> actionRewarded;
    static inline std::string rewardAdsPosition;
    bool _isRewardedAvaiable = false;
};

}  // namespace game
