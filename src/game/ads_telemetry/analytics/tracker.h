#pragma once

#include "engine/scene/object.h"
#include "engine/services/analytics.h"
#include "game/ads_telemetry/analytics/records.h"

namespace Analytics {

/// Readies the analytics service, and then the remote settings. The first one lasts for the whole run.
class TrackerController final : public engine::Component {
public:
    /// The one that was kept or, until there is one, any in the scene.
    static engine::Ref<TrackerController> Find();

    /// The first property names the event, and the others are its parameters. One that is unset or "NONE" is left out.
    void LogEvent(std::vector<Property> properties);
    void SetUserProperties(const USER_PROPERTIES& record) const;

private:
    static constexpr std::string_view _null = "NONE";

    void OnCreate() override;
    void OnStart() override;

    void OnDependenciesChecked(engine::services::AnalyticsService::Status status);

    static inline engine::Ref<TrackerController> _instance;

    bool cloudIsReady = false;
    // Reused by every record
    std::vector<Property> propertyInfo;
    std::vector<std::string> parameterName;
    std::vector<std::string> parameterValue;
};

/// Sends records to the analytics service. What is sent before the service is ready, or without a controller, is lost.
class Tracker {
public:
    Tracker() = delete;

    template <class Record>
    static void LogEvent(const Record& record) {
        if (const auto controller = TrackerController::Find()) controller->LogEvent(record.Properties());
    }

    static void SetUserProperties(const USER_PROPERTIES& record) {
        if (const auto controller = TrackerController::Find()) controller->SetUserProperties(record);
    }
};

}  // namespace Analytics
