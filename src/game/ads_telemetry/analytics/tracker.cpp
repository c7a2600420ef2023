/*
 * Brings up the analytics service and sends records to it. The kept controller sets the user id,
 * then asks the service to check its dependencies; only a good answer opens the gate for events
 * and user properties and starts the remote settings. Each record is flattened into parallel lists
 * of names and texts before it is sent.
 */
#include "game/ads_telemetry/analytics/tracker.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/services/device.h"
#include "game/ads_telemetry/remote_config_control.h"

namespace Analytics {
namespace {

using namespace engine;
using services::AnalyticsService;

}  // namespace

Ref<TrackerController> TrackerController::Find() {
    // The search serves callers that come before any controller's `OnCreate` has run.
    return _instance ? _instance : FindComponent<TrackerController>();
}

void TrackerController::OnCreate() {
    if (_instance) return Destroy(Self());
    _instance = this;
    parameterName.clear();
    parameterValue.clear();
    services::Analytics().SetUserId(services::Device().InstallId());
    KeepAcrossLoads(Self());
}

void TrackerController::OnStart() {
    services::Analytics().CheckDependencies({*this, &TrackerController::OnDependenciesChecked});
}

void TrackerController::OnDependenciesChecked(AnalyticsService::Status status) {
    if (status != AnalyticsService::Status::Available) return log::Error("Analytics: {}", ToText(status));
    cloudIsReady = true;
    // Nothing is fetched in a scene without remote settings.
    if (const auto settings = game::RemoteConfigControl::instance) settings->InitializeCloud();
}

void TrackerController::LogEvent(std::vector<Property> properties) {
    if (!cloudIsReady) return;
    propertyInfo = std::move(properties);
    parameterName.clear();
    parameterValue.clear();
    for (const auto& [name, text] : propertyInfo) {
        // Skipping both lists together keeps each name at the index of its text.
        if (!text || *text == _null) continue;
        parameterName.emplace_back(name);
        parameterValue.emplace_back(*text);
    }

    std::vector<AnalyticsService::Parameter> parameters;
    // Starts at 1 because entry 0 is the event itself: "ad_status", "_ads_reward" and an unset
    // position become the event "ad_status" with the one parameter action_name = "_ads_reward".
    for (std::size_t i = 1; i < parameterValue.size(); ++i) parameters.push_back({parameterName[i], parameterValue[i]});
    services::Analytics().LogEvent(parameterValue.at(0), parameters);
    propertyInfo.clear();  // its texts belong to the record, which is gone after this call
}

void TrackerController::SetUserProperties(const USER_PROPERTIES& record) const {
    if (cloudIsReady) services::Analytics().SetUserProperty(NameOf(record.user_properties), record.value);
}

}  // namespace Analytics
