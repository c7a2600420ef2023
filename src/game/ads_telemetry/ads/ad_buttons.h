#pragma once

#include "engine/scene/object.h"
#include "game/ads_telemetry/ads/reward_result.h"

// Handlers for buttons of the ad layer. The game has no ads of their kinds, so the player sees nothing of them.
namespace game {

/// Asks for an interstitial, if the remote settings allow it.
class AdsButton final : public engine::Component {
public:
    void ShowAdsButton();
};

class RewardedAds final : public engine::Component {
public:
    void Click() {}
    void Callback(RewardResult /*showResult*/) {}
};

class AdsProfiler final : public engine::Component {
public:
    static bool AdsEnabled();
    static void SetAdsEnabled(bool enabled);
};

}  // namespace game
