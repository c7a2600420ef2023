/*
 * Passes a button press on to `AdsManager` if the remote settings allow it, and keeps a switch for
 * ads in the profile.
 */
#include "game/ads_telemetry/ads/ad_buttons.h"

#include "game/ads_telemetry/ads/ads_manager.h"
#include "game/ads_telemetry/remote_config_control.h"
#include "game/core/profile/base_profile.h"

namespace game {
namespace {

constexpr std::string_view kAdsEnabled = "AdsEnabled";

}  // namespace

void AdsButton::ShowAdsButton() {
    if (RemoteConfigControl::instance->show_ads_button == 1) AdsManager::instance->ShowInterstitial({}, {});
}

bool AdsProfiler::AdsEnabled() {
    // The fallback is true, so ads count as enabled until a value is stored.
    return BaseProfile::ResolveValue(kAdsEnabled, true);
}

void AdsProfiler::SetAdsEnabled(bool enabled) {
    BaseProfile::StoreValue(enabled, kAdsEnabled);
}

}  // namespace game
