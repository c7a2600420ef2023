/*
 * Runs the menus, the way out of a level, pausing and screenshots inside a whole game of two small
 * scenes, "Menu" and "Game". Each test gets its own `Playtest`, taps or presses keys in it, lets
 * time pass and looks at the screen or at component state. Tests about leaving a level restart
 * into "Game" first, because only that scene holds a `LoadSceneController`. The time scale and the
 * back-button switch are set through static calls, so a step that changes them affects what
 * follows.
 */
#include <gmock/gmock.h>

#include "content/screens/animated.h"
#include "content/screens/kit/kit.h"
#include "content/sound/sounds.h"
#include "content/templates/managers.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/scene.h"
#include "game/core/gameplay_utils.h"
#include "game/core/menus/back_button.h"
#include "game/core/menus/menu_panel_manager.h"
#include "game/core/scene_flow/async_scene_loader.h"
#include "game/core/scene_flow/load_scene_controller.h"
#include "game/core/scene_flow/m_application.h"
#include "support/playtest.h"

namespace {

using namespace engine;
using namespace game;
using namespace content::screens;

void BuildMenu() {
    Object& canvas = AddCanvas("Menu");
    canvas.Add<SoundSource>(SoundSettings{.clip = ClipOf(content::Sound::PanelOpen)});
    auto& panels = canvas.Add<MenuPanelManager>();
    auto& preSetter = canvas.Add<MenuPreSetter>();
    preSetter.MenuPanelManager = panels;

    // The handlers read `LevelsPanel` when the button is clicked, not now, which lets both buttons
    // be made before the `Bind` below ties the panel to that field.
    const Part open = Button("Choose").OnClick(panels, [&] { panels.OpenPanel(preSetter.LevelsPanel); });
    const Part back =
        Button("Back").Add<BackButton>().OnClick(panels, [&] { panels.SwitchPanel(preSetter.LevelsPanel); });
    MenuPanel(Dialog("Home", {open})).Bind(panels.FirstOpen).AddTo(canvas);
    MenuPanel(Dialog("Levels", {back})).Bind(preSetter.LevelsPanel).AddTo(canvas);
}

void BuildLevel() {
    // `Loader` is not set here, so `Load` goes straight to the menu unless a test assigns one.
    auto& exit = CreateObject("Exit").Add<LoadSceneController>();
    exit.MenuState = Constants::MenuState::Levels;
    exit.Delay = 1.f;
    Place(content::templates::LoadingScreen());
}

class Menus : public testing::Test {
protected:
    // Looks the controller up on each call, so it finds the one in the scene that is loaded now.
    // It must not be used while "Menu" is loaded, where there is none to dereference.
    static LoadSceneController& Exit() { return *FindComponent<LoadSceneController>(); }

    Playtest play{GameDefinition{.scenes = {{"Menu", BuildMenu}, {"Game", BuildLevel}}}};
};

TEST_F(Menus, OnePanelShowsAtATimeAndEscapeGoesBack) {
    MenuPanelManager& panels = *FindComponent<MenuPanelManager>();
    // Game time stands still for the rest of this test, so panels, their fades and the Escape key
    // all have to work without it.
    time::SetScale(0.f);
    play.Wait(2.f);
    // Asking for the panel that is already open must change nothing; the silent source shows that
    // it was not opened a second time.
    panels.OpenPanel(panels.FirstOpen);
    EXPECT_FALSE(panels.Self().Get<SoundSource>()->IsPlaying());

    play.Tap("Choose");
    EXPECT_TRUE(panels.Self().Get<SoundSource>()->IsPlaying());
    EXPECT_TRUE(panels.GetCurrentPanel()->Bool("Open"));
    play.Wait(0.3f);
    EXPECT_EQ(panels.GetCurrentPanel()->Self().Get<ui::Group>()->opacity, 1.f);
    EXPECT_FALSE(play.Shows("Home"));

    // With the switch off, Escape must leave "Levels" in place. The switch belongs to the class
    // rather than to one button, so it has to be turned on again before the second press.
    BackButton::ChangeBackButtonsStatus(false);
    play.Press(Key::Escape);
    EXPECT_TRUE(play.Shows("Levels"));
    BackButton::ChangeBackButtonsStatus(true);
    play.Press(Key::Escape);
    EXPECT_TRUE(play.Shows("Home") && !play.Shows("Levels"));
    // "Home" is back on screen, yet the panel the manager calls current has its "Open" flag down,
    // so that flag does not tell whether something is showing.
    EXPECT_FALSE(panels.GetCurrentPanel()->Bool("Open"));
}

TEST_F(Menus, ADirectLoadFreezesAndOpensTheLevelListOnce) {
    play.Restart("Game");
    Exit().Load();
    // One second of the 1.5 is the exit's own `Delay`.
    EXPECT_NEAR(play.WaitForText("Levels"), 1.5f, 0.05f);
    // The request for the level list is used up by showing it, so a later visit to the menu would
    // not open the list again.
    EXPECT_EQ(MApplication::MenuState(), Constants::MenuState::None);
}

TEST_F(Menus, ALoadBehindTheLoadingScreenIgnoresTheMenuState) {
    play.Restart("Game");
    Exit().Loader = FindComponent<AsyncSceneLoader>();
    Exit().Load();
    play.WaitUntil([&] { return time::Now() > 1.51f; });

    const Picture screen = play.Screenshot();
    const int barHeight = 720 - 594;
    // Both samples lie on row 126. The one at 640 must be bright and the one at 1100 still dark,
    // which catches the bar part of the way across.
    EXPECT_GT(screen.At(640, barHeight).r, 200) << "the bar has come this far";
    EXPECT_LT(screen.At(1100, barHeight).r, 100);
    // `MenuState` still asks for the levels, but a load through the loader ends at "Home".
    play.WaitForText("Home", 1.f);
}

TEST_F(Menus, PausesDoNotNestAndKeepSlowMotion) {
    time::SetScale(0.5f);
    GameplayUtils::PauseGame();
    // If this second call saved the time scale again it would store the paused one, and the 0.5
    // could not be restored. A single resume must also be enough to undo both calls.
    GameplayUtils::PauseGame();
    EXPECT_TRUE(GameplayUtils::OnPause());
    GameplayUtils::ResumeGame();
    EXPECT_EQ(time::Scale(), 0.5f);
}

TEST_F(Menus, ScreenshotsAreNamedOnTheTwelveHourClockAndEachKeepsItsOwnFile) {
    using namespace std::chrono;
    play.Resize({320, 200});
    // Five past two in the afternoon becomes 020509, just as it would at night, and the day
    // becomes 261217. Such names can coincide, so a number is added at the end.
    play.SetDate(2026y / December / 17, 14h + 5min + 9s);
    // No frame runs between the first two calls, so they test names that are handed out before a
    // file need exist. The third tests names already taken on disk.
    GameplayUtils::PerformScreenshot();
    GameplayUtils::PerformScreenshot();  // in the same frame
    play.RunFrames();
    GameplayUtils::PerformScreenshot();  // once the others are written, in the same second
    play.RunFrames();
    for (const char* name : {"screen-320x200-261217-020509.png", "screen-320x200-261217-020509-2.png",
                             "screen-320x200-261217-020509-3.png"}) {
        const std::filesystem::path file = play.ProfileFolder() / name;
        EXPECT_TRUE(exists(file)) << name;
        EXPECT_TRUE(play.Logged("Screenshot saved to location: " + file.string())) << name;
    }
}

}  // namespace
