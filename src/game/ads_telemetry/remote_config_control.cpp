/*
 * Keeps six integer settings in step between the component's fields, the settings store and the
 * remote service. Initialization fills the fields from the store, hands them to the service as
 * defaults and starts a fetch. A successful fetch is activated, read into the fields and stored
 * for the next run; any other result leaves the cached values in force. Listeners are told in
 * either case.
 */
#include "game/ads_telemetry/remote_config_control.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/storage/store.h"

namespace game {
namespace {

using namespace engine;
using Service = services::RemoteSettingsService;

struct Setting {
    /// At the service, and in the settings store.
    std::string_view key;
    // A pointer to member, so that one loop can load, store and publish all the settings.
    int RemoteConfigControl::*field;
    // Used when the store has no entry. It can differ from the field's initial value:
    // `first_startapp_enable` is 0 before `InitializeCloud`, and 1 after it on an empty store.
    int uncached;
};

/// In the order in which they are cached.
constexpr Setting kSettings[] = {
    {"startapp_enable", &RemoteConfigControl::startapp_enable, 1},
    {"first_startapp_enable", &RemoteConfigControl::first_startapp_enable, 1},
    {"time_load_ads", &RemoteConfigControl::time_load_ads, 7},
    {"ads_interval", &RemoteConfigControl::ads_interval, 35},
    {"show_ads_button", &RemoteConfigControl::show_ads_button, 0},
    {"lv_show_rate", &RemoteConfigControl::lv_show_rate, 5},
};

/// The order in which fetched values are read.
constexpr std::string_view kReadOrder[] = {"ads_interval",  "show_ads_button", "lv_show_rate",
                                           "time_load_ads", "startapp_enable", "first_startapp_enable"};

const Setting& SettingNamed(std::string_view key) {
    // The key must be in `kSettings`, as the result of the search is dereferenced unchecked. A new
    // setting therefore goes into both tables, or it is never read from the service.
    return *std::ranges::find(kSettings, key, &Setting::key);
}

void LogOutcome(Service::Outcome outcome) {
    switch (outcome) {
        case Service::Outcome::Cancelled: return log::Info("Fetch canceled.");
        case Service::Outcome::Faulted: return log::Info("Fetch encountered an error.");
        case Service::Outcome::Completed: return log::Info("Fetch completed successfully!");
    }
}

void LogFailure(const Service::FetchReport& report) {
    if (report.failure == Service::Failure::Throttled) {
        log::Info("Fetch throttled until {}", calendar::ToText(report.throttledUntil));
    } else if (report.failure == Service::Failure::Error) {
        log::Info("Fetch failed for unknown reason");
    }
}

}  // namespace

void RemoteConfigControl::InitializeCloud() {
    Service& service = services::RemoteSettings();
    // Must come before the defaults are set, which are taken from these fields.
    for (const auto& [key, field, uncached] : kSettings) this->*field = store::Int(key, uncached);
    for (const auto& [key, field, uncached] : kSettings) service.SetDefault(key, this->*field);
    log::Info("RemoteConfig configured and ready!");
    // Set before the fetch, so it says that the cached values are loaded and not that fresh ones
    // have come; `isDataFetched` says that.
    isCloudInitialized = true;

    log::Info("Fetching data...");
    service.Fetch({*this, &RemoteConfigControl::OnFetchEnded});
}

void RemoteConfigControl::OnFetchEnded(const Service::FetchReport& report) {
    // The outcome is only logged; the status below decides whether values are applied.
    LogOutcome(report.outcome);
    switch (report.status) {
        case Service::Status::Pending: log::Info("Latest Fetch call still pending."); break;
        case Service::Status::Failed: LogFailure(report); break;
        case Service::Status::Succeeded:
            // Has to precede the reading, so that `Number` answers with the newly fetched values.
            services::RemoteSettings().Activate();
            log::Info("Remote data loaded and ready (last fetch time {0}).", calendar::ToText(report.fetchedAt));
            ApplyFetchedValues();
            break;
    }
    // Last, so that listeners find the new values already in the fields and the store.
    OnFetchDone();
}

void RemoteConfigControl::ApplyFetchedValues() {
    for (const std::string_view key : kReadOrder) {
        // The cast drops any fraction: 7.9 becomes 7.
        this->*SettingNamed(key).field = static_cast<int>(services::RemoteSettings().Number(key));
    }
    for (const Setting& setting : kSettings) store::SetInt(setting.key, this->*setting.field);
    isDataFetched = true;
}

}  // namespace game
