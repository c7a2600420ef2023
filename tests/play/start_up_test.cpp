/*
 * Starts the game in several ways and checks what it sets up: the splash and the main menu, the
 * services, the counts of sessions and days, and the stored record. Most tests restart or reload
 * within one Playtest; the last runs the real program as a process on the same profile.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/scene/scene.h"
#include "engine/storage/store.h"
#include "game/ads_telemetry/ads/ad_buttons.h"
#include "game/ads_telemetry/ads/usage.h"
#include "game/mission/save/manager.h"
#include "support/analytics_log.h"
#include "support/playtest.h"
#include "support/process.h"

namespace {

using namespace engine;
using namespace game;
using namespace std::chrono;

TEST(StartUp, TheSplashLeadsToTheMainMenuAfterSixSeconds) {
    Playtest play;
    play.Wait(1.f);
    EXPECT_TRUE(play.ShowsPart("ROBOT"));
    EXPECT_EQ(audio::AudibleClips().size(), 1u);
    // The second already waited is added, so the six count from the start.
    EXPECT_NEAR(1.f + play.WaitUntil([] { return scenes::CurrentName() == "MainMenu"; }), 6.f, 0.1f);
    EXPECT_EQ(Manager::database->Coin(), 0);
}

TEST(StartUp, ASceneThatIsStartedDirectlyHasTheServicesAndStays) {
    Playtest play{[] {}};
    EXPECT_TRUE(Manager::database);
    // Longer than the six seconds of the splash, which would have led to the main menu by now.
    play.Wait(7.f);
    EXPECT_EQ(scenes::CurrentName(), "Test");
}

TEST(StartUp, SessionsAndDaysFollowRestartsAndDates) {
    Playtest play{[] {}};
    const auto restartOn = [&](year_month_day date) {
        // Any value but zero would do: it shows whether the restart has reset the count for a new
        // day.
        store::SetInt("count_reward", 4);
        play.SetDate(date, hours{23});
        play.Restart();
        return std::tuple{usage::Session(), usage::Day(), store::Int("count_reward")};
    };
    EXPECT_EQ(std::pair(store::Int("session"), store::Int("day", -1)), std::pair(1, 0));
    EXPECT_EQ(restartOn(2025y / June / 2), std::tuple(2, 0, 4));
    // A week later counts as one day more, and so do an earlier date and a stored date that cannot
    // be read.
    EXPECT_EQ(restartOn(2025y / June / 9), std::tuple(3, 1, 0));
    EXPECT_EQ(restartOn(2025y / May / 1), std::tuple(4, 2, 0));
    store::SetText("temp_datetime", "yesterday");
    EXPECT_EQ(restartOn(2025y / May / 1), std::tuple(5, 3, 0));

    EXPECT_EQ(AnalyticsLines(play, "UITemplate-is-first-start").size(), 1u);
}

TEST(StartUp, LoadingTheSplashAgainLeavesOneOfEachService) {
    Playtest play;
    scenes::Load("splpage");
    play.RunFrames(3);
    for (const char* name : {"AdsManager", "Tracker", "AnalyticsManager", "HouseAds"}) {
        int count = 0;
        // The condition is never true, so the search goes through all objects and counts each
        // match.
        FindObjectIf(Search::InactiveToo, [&](Object& object) { return (count += object.Name() == name) < 0; });
        EXPECT_EQ(count, 1) << name;
    }
    EXPECT_EQ(usage::Session(), 1);
    EXPECT_EQ(FindComponents<AdsProfiler>(Search::InactiveToo).size(), 1u);
    EXPECT_TRUE(AdsProfiler::AdsEnabled());
}

TEST(StartUp, TerminatingTheProgramStoresTheRecord) {
    Playtest play{[] {}};
    store::SetText("quarvish", R"({"_coin":40})");  // in a short form, to tell whether it is written again
    // Makes the program report a first start again. That second line in the log tells that it has
    // started up and can be sent the signal.
    store::Remove("v1_3_UITemplate-is-first-start");
    store::Flush();
    play.Kill();

    std::vector<std::string> command = GameCommand();
    command.insert(command.end(), {"--headless", "--profile", play.ProfileFolder()});
    Process program{command};
    ASSERT_TRUE(Eventually([&] { return AnalyticsLines(play, "UITemplate-is-first-start").size() == 2; }));
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait().status, 0);

    play.Restart();
    // The added field shows that the record was written anew on the way out, with its 40 coins
    // kept.
    EXPECT_THAT(store::Text("quarvish"), testing::StartsWith(R"({"_coin":40,"_totalCoin":0,)"));
}

}  // namespace
