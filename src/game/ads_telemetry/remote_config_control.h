#pragma once

#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "engine/services/remote_settings.h"

namespace game {

/// Six settings that an operator can change without a new build. They hold the values written here until
/// `InitializeCloud`, then those of the last run's fetch, then those of this run's, if it succeeds.
///
/// It does not survive scene loads by itself: put it on an object that does.
class RemoteConfigControl final : public engine::Component {
public:
    static inline engine::Ref<RemoteConfigControl> instance;

    /// Loads the cached values and starts a fetch. The tracker calls it once the analytics service is ready.
    void InitializeCloud();

    int startapp_enable = 1;
    int first_startapp_enable = 0;
    int time_load_ads = 7;
    int ads_interval = 35;
    /// 1 lets the ads button ask for an interstitial.
    int show_ads_button = 0;
    /// The level, counted from 1, after which the player may be asked for a rating.
    int lv_show_rate = 5;

    bool isCloudInitialized = false;
    bool isDataFetched = false;
    /// Runs after a fetch, however that ended.
    engine::Delegate<> OnFetchDone;

private:
    void OnCreate() override { instance = this; }

    void OnFetchEnded(const engine::services::RemoteSettingsService::FetchReport& report);
    void ApplyFetchedValues();
};

}  // namespace game
