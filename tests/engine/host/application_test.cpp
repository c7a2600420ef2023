/*
 * Takes games through start, pause, quit, kill and restart, and compares the text left in the
 * store with the expected order of events. A Diarist appends one word per event, so a single
 * string shows both order and count. Kill followed by Restart then shows which words had been
 * saved. The calendar test uses the game only to set the date and the offset from UTC.
 */
#include "engine/host/calendar.h"
#include "engine/host/platform.h"
#include "engine/scene/scene.h"
#include "engine/storage/store.h"
#include "support/playtest.h"

namespace {

using namespace engine;
using namespace std::chrono;

/// Writes what happens to it into the store.
class Diarist final : public Component {
    static void Note(std::string_view what) { store::SetText("diary", store::Text("diary") + std::string{what} + " "); }

    // Lets the Diarist outlive the scene it was created in; in the shortcut test the Picture,
    // which lacks this, is gone once "Play" is loaded.
    void OnCreate() override { KeepAcrossLoads(Self()); }
    void OnStart() override { Note("start"); }
    void OnPause() override { Note("pause"); }
    void OnResume() override { Note("resume"); }
    void OnQuit() override { Note("quit"); }
};

GameDefinition GameWithDiarist() {
    return {.scenes = {{"Only", [] { CreateObject("Diarist").Add<Diarist>(); }}}};
}

TEST(Application, StandsStillAndHasSavedWhileThePlayerIsAway) {
    Playtest game{GameWithDiarist()};
    const float before = time::RealNow();
    game.LoseFocus();
    game.Wait(30.f);
    game.RegainFocus();
    // The 30 seconds away are left out: real time moves on by 0.02 s only.
    EXPECT_NEAR(time::RealNow() - before, 0.02f, 1e-4f);
    EXPECT_EQ(store::Text("diary"), "start pause resume ");

    game.Kill();
    game.Restart();
    // "resume " was written after the save made at the pause, so the kill loses it.
    EXPECT_EQ(store::Text("diary"), "start pause ");
}

TEST(Application, EveryWayOutIsOnePauseAndOneQuit) {
    const std::function<void(Playtest&)> ways[] = {
        [](Playtest&) { platform::Quit(); },
        [](Playtest& game) { game.Host().status = Host::Status::Closed; },
        [](Playtest& game) {
            // The lost focus has already paused this game, so closing it must add "quit " without
            // a second "pause ".
            game.LoseFocus();
            game.Host().status = Host::Status::Closed;
        },
    };
    for (const auto& leave : ways) {
        Playtest game{GameWithDiarist()};
        leave(game);
        game.RunFrames(3);
        EXPECT_TRUE(game.HasQuit());
        game.Kill();
        game.Restart();
        EXPECT_EQ(store::Text("diary"), "start pause quit ");
    }
}

TEST(Application, AShortcutRunsTheStartUpThenItsPreparationThenItsScene) {
    const auto note = [](std::string what) { return [what] { store::SetText("diary", store::Text("diary") + what); }; };
    Playtest game{{.scenes = {{"Splash", note("splash")}, {"Play", note("play")}},
                   .startUp =
                       [] {
                           CreateObject("Diarist").Add<Diarist>();
                           CreateObject("Picture");
                       },
                   .shortcuts = {{"Level7", "Play", note("prepare ")}}},
                  "Level7"};
    EXPECT_EQ(store::Text("diary"), "start prepare play");
    EXPECT_EQ(scenes::CurrentName(), "Play");
    EXPECT_TRUE(FindObject("Diarist"));
    EXPECT_FALSE(FindObject("Picture"));

    game.Kill();
    game.Restart("Splash");
    // A scene's name opens that scene directly: no "start " comes before "splash". The earlier
    // diary is gone because that run was killed without a pause.
    EXPECT_EQ(store::Text("diary"), "splash");
    EXPECT_THROW(game.Restart("Nowhere"), StartError);
}

TEST(Calendar, TellsLocalTimeFromUtcAndReadsOnlyItsOwnText) {
    Playtest game{GameWithDiarist()};
    game.SetDate(2026y / December / 17, 23h + 5min + 9s);
    game.Host().utcOffset = 15h;
    EXPECT_EQ(calendar::ToText(calendar::UtcToday()), "2026-12-17 00:00:00");
    EXPECT_EQ(calendar::Format(calendar::LocalNow(), "%y%m%d-%I%M%S"), "261218-020509");
    EXPECT_EQ(calendar::FromText(calendar::ToText(calendar::LocalNow())), calendar::LocalNow());
    // Text is refused when it is empty, lacks the time, names a day that does not exist or goes on
    // after the seconds.
    for (const char* text : {"", "yesterday", "2026-12-17", "2026-02-30 00:00:00", "2026-12-17 00:00:00 and more"})
        EXPECT_FALSE(calendar::FromText(text)) << text;
}

}  // namespace
