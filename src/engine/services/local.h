#pragma once

#include <optional>
#include <string_view>

#include "engine/services/remote_settings.h"

// The services are all implemented locally, and none opens a network connection.
namespace engine::services {

/// In the profile folder: one JSON object a line, such as {"time":…,"user":…,"event":"name","parameters":{…}} or
/// {"time":…,"user":…,"property":"name","value":…}.
inline constexpr std::string_view kAnalyticsFile = "analytics.jsonl";
/// At this size the file is renamed, with ".1" added, and a new one is begun.
inline constexpr std::size_t kLargestAnalyticsBytes = 1 << 20;
/// In the profile folder: one JSON object of numbers. A fetch fails without it.
inline constexpr std::string_view kRemoteSettingsFile = "remote-settings.json";
/// In real seconds.
inline constexpr float kVideoLength = 5.f;

/// What a test can make go wrong. A service looks at these when it answers, which is never before the next frame.
struct LocalFaults {
    bool offline = false;  ///< also: no video is available, and a fetch fails
    bool noVideo = false;
    bool videoFailsToShow = false;
    bool analyticsUnavailable = false;
    /// Answers every fetch, in place of the file.
    std::optional<RemoteSettingsService::FetchReport> fetchReport;
};

/// For this run.
LocalFaults& Faults();

}  // namespace engine::services
