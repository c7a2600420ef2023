/*
 * Checks the local services (videos, toasts, links, install id, analytics, remote settings and
 * configuration) as a player or a profile folder would meet them. The fixture runs a one-button
 * scene together with the service screens of the real game, so that a screen which covers, blocks
 * or lets through a press shows in whether the button can be reached. Signals are collected as
 * words in the order heard, and services that keep files are checked by reading or writing those
 * files, with a restart where they are read at the start.
 */
#include "content/game.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/services/analytics.h"
#include "engine/services/configuration.h"
#include "engine/services/device.h"
#include "engine/services/local.h"
#include "engine/services/rewarded_video.h"
#include "engine/storage/files.h"
#include "engine/storage/store.h"
#include "engine/ui/ui.h"
#include "support/playtest.h"

namespace {

using namespace engine;
using namespace engine::services;
using testing::ElementsAre;
using testing::HasSubstr;

/// One button that fills the screen.
void BuildScene() {
    // The button blocks the pointer over its whole area, so a tap or hit test that finds
    // "Underneath" proves that nothing above it took the press.
    Object& canvas = CreateObject("Canvas");
    canvas.Add<ui::Canvas>();
    Object& button = canvas.AddChild("Underneath");
    ui::Box::Of(button).Stretch();
    button.Add<ui::Image>().blocksPointer = true;
    button.Add<ui::Button>();
}

class Services : public testing::Test {
protected:
    void StartVideos() {
        Videos().availabilityChanged.Add(
            [this](bool available) { heard.push_back(available ? "ready" : "not ready"); });
        Videos().impressionMade.Add([this](const RewardedVideo::Impression&) { heard.push_back("impression"); });
        Videos().rewardGranted.Add([this] { heard.push_back("reward"); });
        Videos().showFailed.Add([this](std::string_view) { heard.push_back("failed"); });
        // Started after the listeners are in place, so the first "ready" is heard. It is then
        // taken out of the list, and tests begin with an empty one.
        Videos().Start("");
        game.RunFrames();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("ready"));
    }

    RemoteSettingsService::Status Fetch() {
        std::optional<RemoteSettingsService::Status> status;
        RemoteSettings().Fetch([&](const RemoteSettingsService::FetchReport& report) { status = report.status; });
        // Callers may rely on the report coming after Fetch has returned, so it must not arrive
        // from within the call.
        EXPECT_FALSE(status) << "never in the same frame";
        game.RunFrames();
        // Throws, and so fails the test, if one frame did not bring the report.
        return status.value();
    }

    std::string ProfileFile(std::string_view name) const { return files::Read(game.ProfileFolder() / name).value(); }

    // Declared before the game and therefore destroyed after it, so listeners called while the
    // game closes still find the list.
    std::vector<std::string> heard;
    Playtest game{{.scenes = {{"Only", BuildScene}}, .serviceScreens = content::Game().serviceScreens}};
};

TEST_F(Services, AWatchedVideoHoldsTheGameStillAndThenRewards) {
    StartVideos();
    // Neither 0 nor 1, so the check at the end can tell a restored scale from one that was merely
    // reset.
    time::SetScale(0.5f);
    game.KeyDown(Key::W);
    Videos().Show();
    const float before = time::Now();
    game.WaitForText("5");
    game.ExpectCleanLayout();
    EXPECT_FALSE(game.CanTap("Underneath"));
    game.KeyDown(Key::Escape);
    game.RunFrames();
    // While the video shows, the game sees neither the new press nor the key that was already
    // down.
    EXPECT_FALSE(input::WasPressed(Key::Escape) || input::IsHeld(Key::W));

    // Loading a scene neither ends the video nor lets game time move; the countdown goes on to
    // "1".
    scenes::Load("Only");
    game.WaitForText("1");
    EXPECT_EQ(time::Now(), before);
    EXPECT_THAT(heard, ElementsAre("impression", "not ready"));

    // Carries the video past the last second of its countdown. The reward comes before the next
    // video is reported ready.
    game.Wait(1.1f);
    EXPECT_THAT(heard, ElementsAre("impression", "not ready", "reward", "ready"));
    EXPECT_EQ(time::Scale(), 0.5f);
    EXPECT_TRUE(game.CanTap("Underneath"));
}

TEST_F(Services, AClosedVideoGivesNothingAndLeavesAPausedGamePaused) {
    StartVideos();
    time::SetScale(0.f);
    Videos().Show();
    game.Wait(1.f);
    game.Tap("Close video");
    // Waits for the full length of a video after closing it, so a reward that was merely late
    // would still be heard.
    game.Wait(kVideoLength);
    EXPECT_THAT(heard, ElementsAre("impression", "not ready", "ready"));
    // The scale returns to the 0 it had before the video, so closing one does not end the game's
    // own pause.
    EXPECT_EQ(time::Scale(), 0.f);
    game.KeyDown(Key::Escape);
    game.RunFrames();
    EXPECT_TRUE(input::WasPressed(Key::Escape));
}

TEST_F(Services, AVideoThatCannotShowFailsAndLeavesTheGameRunning) {
    StartVideos();
    Faults().videoFailsToShow = true;
    Videos().Show();
    game.RunFrames();
    // Replaces the whole set of faults, so the second failure comes from being offline and no
    // longer from videoFailsToShow.
    Faults() = {.offline = true};
    game.RunFrames();
    Videos().Show();
    game.RunFrames();
    EXPECT_THAT(heard, ElementsAre("failed", "not ready", "failed"));
    EXPECT_EQ(time::Scale(), 1.f);
}

TEST_F(Services, AToastComesAndGoesInAPauseAndTakesNoPress) {
    time::SetScale(0.f);
    Device().ShowToast("First");
    game.WaitForText("First", 0.2f);
    // Takes the place of the first toast instead of queueing behind it. It still shows after 2 s
    // and is gone after 3 s, in real time, as the scale is 0.
    Device().ShowToast("The saved game could not be read. Starting fresh.");
    game.Wait(2.f);
    EXPECT_FALSE(game.Shows("First"));
    EXPECT_TRUE(game.ShowsPart("fresh"));
    // The scene itself has no text, so the text found belongs to the toast, and a press at its
    // centre reaches the button below.
    EXPECT_EQ(ui::HitTest(FindComponent<ui::Text>()->ScreenRect().Center())->Name(), "Underneath");
    game.Wait(1.f);
    EXPECT_FALSE(game.ShowsPart("fresh"));
}

TEST_F(Services, OnlyWebLinksOpen) {
    // The refused ones are empty, of another scheme, led by a dash or broken by a space, though
    // two of them contain the web scheme. The last shows that a query is allowed.
    for (const char* address : {"", "file:///etc/passwd", "-https://a", "https://a b", "https://example.org/?a=1"})
        Device().OpenLink(address);
    EXPECT_THAT(game.Host().requestedLinks, ElementsAre("https://example.org/?a=1"));
}

TEST_F(Services, TheInstallIdOutlivesAClearedStore) {
    const std::string id = Device().InstallId();
    // The id lives in its own file in the profile folder and not in the store, so clearing the
    // store leaves it. Without that file, the next run makes a new one.
    store::RemoveAll();
    game.Restart();
    EXPECT_EQ(Device().InstallId(), id);

    std::filesystem::remove(game.ProfileFolder() / "install-id");
    game.Restart();
    EXPECT_NE(Device().InstallId(), id);
}

TEST_F(Services, AnalyticsWriteOneLineEachIntoAFileOfBoundedSize) {
    Analytics().SetUserId("me");
    // The newline must be escaped to keep an event on one line, and the byte that is not valid
    // UTF-8 becomes the replacement character. The parameters keep the given order, "z" before
    // "a".
    Analytics().LogEvent("won", {{"z", "two\nlines \xff"}, {"a", 7}});
    Analytics().SetUserProperty("level", "3");
    EXPECT_EQ(ProfileFile(kAnalyticsFile),
              R"({"time":"2025-06-02T12:00:00Z","user":"me","event":"won","parameters":{"z":"two\nlines �","a":7}})"
              "\n"
              R"({"time":"2025-06-02T12:00:00Z","user":"me","property":"level","value":"3"})"
              "\n");

    // Each name fills a quarter of the limit and its line needs a little more, so at most three
    // fit. The rest go to a new file, and the old one, which begins with "won", moves to the name
    // ending in ".1".
    for (int i = 0; i < 5; ++i) Analytics().LogEvent(std::string(kLargestAnalyticsBytes / 4, 'x'));
    EXPECT_LE(ProfileFile(kAnalyticsFile).size(), kLargestAnalyticsBytes);
    EXPECT_THAT(ProfileFile(fmt::format("{}.1", kAnalyticsFile)).substr(0, 100), HasSubstr("won"));
}

TEST_F(Services, RemoteSettingsChangeOnlyWhenAFetchHasSucceededAndIsActivated) {
    using Status = RemoteSettingsService::Status;
    const std::filesystem::path file = game.ProfileFolder() / kRemoteSettingsFile;
    for (const char* key : {"rate", "text"}) RemoteSettings().SetDefault(key, 5);
    // There is no settings file yet, and a missing file counts as a failed fetch.
    EXPECT_EQ(Fetch(), Status::Failed);
    // A cut-off object, an array where an object is needed, and nesting so deep that a parser
    // recursing once per bracket could exhaust the stack.
    for (const std::string& broken : {std::string{"{\"rate\": 6"}, std::string{"[6]"}, std::string(100'000, '[')}) {
        files::Write(file, broken);
        EXPECT_EQ(Fetch(), Status::Failed);
    }

    files::Write(file, R"({"rate": 6.9, "text": "six", "huge": 1e300})");
    EXPECT_EQ(Fetch(), Status::Succeeded);
    // A successful fetch alone changes nothing; the default holds until Activate.
    EXPECT_EQ(RemoteSettings().Number("rate"), 5);
    RemoteSettings().Activate();
    EXPECT_EQ(RemoteSettings().Number("rate"), 6.9);
    // Text cannot serve as a number, so the default stays. A number too large, such as 1e300, is
    // held to the largest int instead.
    EXPECT_EQ(RemoteSettings().Number("text"), 5);
    EXPECT_EQ(RemoteSettings().Number("huge"), INT_MAX);
}

TEST_F(Services, TheProfileOverridesTheShippedConfiguration) {
    EXPECT_EQ(Configured("idAds"), "");
    files::Write(game.ProfileFolder() / "services.json", R"({"idAds": "0123abcde", "storePage": 5})");
    // The profile's file takes effect with the next start.
    game.Restart();
    EXPECT_EQ(Configured("idAds"), "0123abcde");
    // The value is a number where text is needed, so it reads as empty, while the good entry
    // beside it is still used.
    EXPECT_EQ(Configured("storePage"), "");
}

}  // namespace
