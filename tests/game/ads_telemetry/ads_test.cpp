/*
 * Checks when a rewarded video pays, what is reported about it, and how the house ads close. The
 * tests ask the ads manager for a reward, let time pass and compare two records: the rewards paid
 * and the analytics lines written. Faults in the local services stand for a missing video, a
 * failed one or a lost connection. Some tests stop game time first, because ads have to run on
 * real time.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/services/local.h"
#include "engine/services/rewarded_video.h"
#include "engine/storage/store.h"
#include "game/ads_telemetry/ads/ad_panels.h"
#include "game/ads_telemetry/ads/ads_manager.h"
#include "support/analytics_log.h"
#include "support/playtest.h"

namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Ads : public testing::Test {
protected:
    Ads() { play.RunFrames(5); }

    void Request(std::string_view position = "gift") {
        // The callback keeps a view of the position and not a copy, so the text must outlive the
        // video. The literals used here do.
        AdsManager::instance->ShowReward([this, position] { rewards.emplace_back(position); }, position);
    }

    void Watch() {
        Request();
        // The extra half second covers the 0.3 between the closing of the video and the payment.
        play.Wait(services::kVideoLength + 0.5f);
    }

    Playtest play{[] {}};
    std::vector<std::string> rewards;
};

TEST_F(Ads, AWatchedVideoPaysTheLatestRequestEvenInAPause) {
    time::SetScale(0.f);
    Request("first");
    // Asked while the first request is still open, this one replaces it: one video runs, and it
    // pays "second" alone.
    Request("second");
    play.WaitUntil([&] { return !AnalyticsLines(play, "Rewarded Close Event").empty(); });
    EXPECT_NEAR(play.WaitUntil([&] { return !rewards.empty(); }), 0.3f, 0.021f);
    // Leaves time for a second payment to show up, should there be one.
    play.Wait(1.f);

    EXPECT_THAT(rewards, ElementsAre("second"));
    EXPECT_EQ(time::Scale(), 0.f);
    EXPECT_THAT(AnalyticsLines(play, "_succeed"),
                ElementsAre(HasSubstr(
                    R"({"action_name":"_ads_reward","status_Ad_position":"second","status_result":"_succeed"})")));
    EXPECT_THAT(AnalyticsLines(play, "ad_impression"), ElementsAre(HasSubstr(R"("currency":"USD","value":"")")));
}

TEST_F(Ads, AClosedOrFailedVideoPaysNothing) {
    Request();
    play.Wait(1.f);
    play.Tap("Close video");
    // Waits past the time when the video would have ended by itself, so that a late payment would
    // be noticed. Closing early writes no status line, unlike the failure below.
    play.Wait(services::kVideoLength);
    EXPECT_THAT(AnalyticsLines(play, "ad_status"), IsEmpty());

    services::Faults().videoFailsToShow = true;
    Watch();
    EXPECT_THAT(AnalyticsLines(play, "ad_status"), ElementsAre(HasSubstr(R"("_fail","status_internet":"_yes")")));
    EXPECT_THAT(rewards, IsEmpty());
}

TEST_F(Ads, WithoutAVideoAToastSaysWhy) {
    services::Faults().noVideo = true;
    play.RunFrames(3);
    Request("");
    play.WaitForText("Video not avaiable!", 1.f);

    services::Faults().offline = true;
    Request();
    play.WaitForText("No internet connection!", 1.f);
    EXPECT_THAT(AnalyticsLines(play, "ad_status"),
                ElementsAre(HasSubstr(R"("status_Ad_position":"","status_result":"_fail","status_internet":"_yes")"),
                            HasSubstr(R"("status_internet":"_no")")));
    EXPECT_THAT(rewards, IsEmpty());
}

TEST_F(Ads, TheThirdToTenthRewardsOfTheFirstTwoDaysAreReported) {
    struct Case {
        int session, day, before;
        std::size_t events;
    };
    // The third number is the count before the video. With 2 the third reward follows, which is
    // reported for session 1 and for day 0, so twice. With 9 in session 2 the tenth is reported
    // for the day alone, and with 10 the eleventh not at all.
    for (const auto [session, day, before, events] :
         {Case{1, 0, 1, 0}, {1, 0, 2, 2}, {1, 0, 10, 0}, {2, 0, 9, 1}, {3, 1, 2, 1}, {4, 2, 2, 0}}) {
        store::SetInt("session", session);
        store::SetInt("day", day);
        store::SetInt("count_reward", before);
        // The log keeps growing over the cases, so the earlier lines are subtracted.
        const std::size_t earlier = AnalyticsLines(play, "Event_CPA").size();
        Watch();
        EXPECT_EQ(AnalyticsLines(play, "Event_CPA").size() - earlier, events) << session << ' ' << before;
        // From day 2 on the count stands still. Before that it rises even past the tenth reward.
        EXPECT_EQ(store::Int("count_reward"), day < 2 ? before + 1 : before);
    }
    EXPECT_THAT(AnalyticsLines(play, "Event_CPA"),
                ElementsAre(HasSubstr("Event_CPA_Session_1_Rewarded_3"), HasSubstr("Event_CPA_Day_0_Rewarded_3"),
                            HasSubstr("Event_CPA_Day_0_Rewarded_10"), HasSubstr("Event_CPA_Day_1_Rewarded_3")));
}

TEST_F(Ads, AnImpressionReportsItsRevenueInPlainDecimals) {
    // Default formatting would write this number as 5e-05, while the report must hold "0.00005".
    services::Videos().impressionMade(
        {.platform = "local", .network = "house", .placement = "p", .instanceName = "i", .revenueUsd = 0.00005});
    play.RunFrames(2);
    EXPECT_THAT(AnalyticsLines(play, "ad_impression"),
                ElementsAre(HasSubstr(R"("ad_platform":"local","ad_source":"house","ad_unit_name":"p","ad_format":"i",)"
                                      R"("currency":"USD","value":"0.00005")")));
}

TEST_F(Ads, AHouseAdClosesOnlyAfterFiveRealSecondsAndTakesTheOtherAlong) {
    time::SetScale(0.f);
    // The panels are inactive until they are shown, so a plain search would miss them.
    const auto panels = FindComponents<OfflineAdsFullscreen>(Search::InactiveToo);
    ASSERT_THAT(panels, SizeIs(2));
    panels[0]->ShowAd();
    panels[1]->ShowAd();
    EXPECT_NEAR(play.WaitUntil([&] { return play.CanTap("Close"); }), 5.f, 0.05f);
    play.Tap("Close");
    // This search skips inactive panels, so an empty result means that one tap closed both.
    EXPECT_THAT(FindComponents<OfflineAdsFullscreen>(), IsEmpty());
}

}  // namespace
