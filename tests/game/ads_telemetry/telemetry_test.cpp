/*
 * Checks what reaches the analytics log and how remote settings are fetched, stored and reused.
 * The fixture restarts the game without running a frame, so a test can set faults or replace files
 * before the services answer. A restart keeps the profile, which lets later starts find the values
 * cached by earlier ones. Most checks read the log lines, the store or the fields of the remote
 * settings object.
 */
#include <utility>

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/services/local.h"
#include "engine/storage/files.h"
#include "engine/storage/store.h"
#include "game/ads_telemetry/analytics/analytics_manager.h"
#include "game/ads_telemetry/analytics/tracker.h"
#include "game/ads_telemetry/remote_config_control.h"
#include "support/analytics_log.h"
#include "support/playtest.h"

namespace {

using namespace engine;
using Analytics::Feature_LEVEL_STATUS;
using Analytics::Tracker;
using game::RemoteConfigControl;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The game has been started again and has not run a frame, so no service has answered yet.
class Telemetry : public testing::Test {
protected:
    Telemetry() { play.Restart(); }

    static void ReportLevel(std::optional<std::string> level) {
        Tracker::LogEvent(Feature_LEVEL_STATUS{.action_name = Feature_LEVEL_STATUS::Action::_start, .level = level});
    }

    // The file has to be written before the restart, since the fetch happens in the first frames
    // after it. Five frames are enough for it to end.
    void StartWithRemoteFile(std::string_view text) {
        files::Write(play.ProfileFolder() / services::kRemoteSettingsFile, text);
        play.Restart();
        play.RunFrames(5);
    }

    Playtest play{[] {}};
};

TEST_F(Telemetry, RecordsAreLostUntilTheServiceIsReadyAndLeaveOutWhatIsUnset) {
    // No frame has run, so this record is dropped. It is not kept for later either: the list below
    // starts with level 2.
    ReportLevel("1");
    play.RunFrames(3);
    ReportLevel("2");
    // The text "NONE" counts as unset, just like an empty optional, and the field is left out of
    // the record.
    ReportLevel("NONE");
    ReportLevel(std::nullopt);
    EXPECT_THAT(AnalyticsLines(play, "level_status"),
                ElementsAre(HasSubstr(R"({"action_name":"_start","level":"2"})"),
                            HasSubstr(R"({"action_name":"_start"})"), HasSubstr(R"({"action_name":"_start"})")));

    // Together with the frames already run, this is reported as 1.5, with one decimal. Losing the
    // focus is what writes the line.
    play.Wait(1.44f);
    play.LoseFocus();
    EXPECT_THAT(AnalyticsLines(play, "time_play").back(), HasSubstr(R"("value":"1.5")"));
}

TEST_F(Telemetry, AnUnavailableServiceStopsRecordsAndRemoteSettingsButNotTheHub) {
    // Set before the first frame, so the service meets the fault as it starts.
    services::Faults().analyticsUnavailable = true;
    play.RunFrames(5);
    EXPECT_EQ(play.TakeError("Unavailable"), 1);
    ReportLevel("1");
    UITemplate::Analytics::BaseAnalyticsManager::Instance->SendIntEvent("set-initial-quality", "High", 8);

    EXPECT_THAT(AnalyticsLines(play, "level_status"), IsEmpty());
    EXPECT_THAT(AnalyticsLines(play, "set-initial-quality"), ElementsAre(HasSubstr(R"({"High":8})")));
    // Not even the built-in defaults were applied. After a fetch that merely fails, this field is
    // 1, as the next test shows.
    EXPECT_EQ(RemoteConfigControl::instance->first_startapp_enable, 0);
}

TEST_F(Telemetry, RemoteSettingsAreCachedForWhenAFetchFails) {
    play.RunFrames(5);
    EXPECT_TRUE(play.Logged("Fetch failed for unknown reason"));
    EXPECT_EQ(RemoteConfigControl::instance->first_startapp_enable, 1);
    // A failed fetch applies the defaults to the fields but does not store them.
    EXPECT_FALSE(store::Has("lv_show_rate"));

    // The fraction is cut off, so 6.9 is read as 6. A successful fetch also stores settings that
    // the file does not name, here ads_interval with 35.
    StartWithRemoteFile(R"({"lv_show_rate": 6.9})");
    EXPECT_TRUE(RemoteConfigControl::instance->isDataFetched);
    EXPECT_EQ(RemoteConfigControl::instance->lv_show_rate, 6);
    EXPECT_EQ(store::Int("ads_interval"), 35);

    StartWithRemoteFile("{ broken");
    play.TakeError(services::kRemoteSettingsFile);
    EXPECT_FALSE(RemoteConfigControl::instance->isDataFetched);
    // The unreadable file leaves the 6 that the previous start stored.
    EXPECT_EQ(RemoteConfigControl::instance->lv_show_rate, 6);
}

TEST_F(Telemetry, WithoutRemoteSettingsTheServiceComesUpAndNothingIsFetched) {
    files::Write(play.ProfileFolder() / services::kRemoteSettingsFile, R"({"lv_show_rate": 6})");
    play.Restart();
    // Removed before the first frame, so that it cannot start a fetch. The exchange clears the
    // shared pointer as well, and code that looks at it finds null and not a destroyed object.
    Destroy(std::exchange(RemoteConfigControl::instance, nullptr));
    play.RunFrames(5);
    ReportLevel("1");
    EXPECT_THAT(AnalyticsLines(play, "level_status"), ElementsAre(HasSubstr(R"("level":"1")")));
    EXPECT_FALSE(store::Has("lv_show_rate"));
}

TEST_F(Telemetry, EveryEndOfAFetchIsToldAndKeepsTheCachedValues) {
    using Service = services::RemoteSettingsService;
    // Puts 4 into the cache, the value that must survive all three cases.
    StartWithRemoteFile(R"({"lv_show_rate": 4})");
    const struct {
        Service::FetchReport report;
        std::vector<std::string_view> lines;
    } cases[] = {
        {{.outcome = Service::Outcome::Cancelled}, {"Fetch canceled.", "Latest Fetch call still pending."}},
        {{.outcome = Service::Outcome::Faulted, .status = Service::Status::Failed, .failure = Service::Failure::Error},
         {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {{.status = Service::Status::Failed,
          .failure = Service::Failure::Throttled,
          .throttledUntil = calendar::DateTime{std::chrono::local_days{std::chrono::year{2025} / 6 / 2}}},
         {"Fetch completed successfully!", "Fetch throttled until "}},
    };
    for (const auto& [report, lines] : cases) {
        std::string told;
        // Collects the lines of this pass alone, since both the text and the listener end with it.
        // The text is declared first and so outlives the listener that writes to it.
        const log::Listener listener{[&](log::Level, std::string_view line) { (told += line) += '\n'; }};
        // The file offers 9, so reading 4 afterwards shows that the value came from the cache and
        // that the report, not the file, decided the outcome.
        files::Write(play.ProfileFolder() / services::kRemoteSettingsFile, R"({"lv_show_rate": 9})");
        play.Restart();
        services::Faults().fetchReport = report;
        play.RunFrames(5);
        for (const std::string_view line : lines) EXPECT_THAT(told, HasSubstr(line));
        EXPECT_FALSE(RemoteConfigControl::instance->isDataFetched);
        EXPECT_EQ(RemoteConfigControl::instance->lv_show_rate, 4);
    }
}

}  // namespace
