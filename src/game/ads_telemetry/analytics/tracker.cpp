#include "game/ads_telemetry/analytics/tracker.h"

#include <ranges>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/services/device.h"
#include "game/ads_telemetry/remote_config_control.h"

namespace Analytics {
namespace {

using namespace engine;
using services::AnalyticsService;

constexpr std::string_view _null = "NONE";

}  // namespace

Ref<TrackerController> TrackerController::Find() {
    return _instance ? _instance : FindComponent<TrackerController>();
}

void TrackerController::OnCreate() {
    if (_instance) return Destroy(Self());
    _instance = this;
    KeepAcrossLoads(Self());
    services::Analytics().SetUserId(services::Device().InstallId());
}

void TrackerController::OnStart() {
    services::Analytics().CheckDependencies({*this, &TrackerController::OnDependenciesChecked});
}

void TrackerController::OnDependenciesChecked(AnalyticsService::Status status) {
    if (status != AnalyticsService::Status::Available) return log::Error("Analytics: {}", ToText(status));
    cloudIsReady = true;
    if (const auto settings = game::RemoteConfigControl::instance) settings->InitializeCloud();
}

void TrackerController::LogEvent(const std::vector<Property>& properties) const {
    if (!cloudIsReady) return;
    std::vector<AnalyticsService::Parameter> parameters;
    for (const auto& [name, text] : std::views::drop(properties, 1)) {
        if (text && *text != _null) parameters.push_back({std::string{name}, std::string{*text}});
    }
    services::Analytics().LogEvent(properties.front().text.value(), parameters);
}

void TrackerController::SetUserProperties(const USER_PROPERTIES& record) const {
    if (cloudIsReady) services::Analytics().SetUserProperty(NameOf(record.user_properties), record.value);
}

}  // namespace Analytics
