/*
 * Builds the `UIGame` and the menus around it, and connects their buttons to components.
 * `AddPauseScreens` gives the `UIGame` its panel manager, adds two scene loaders that the pause
 * and end dialogs share, then builds the panels for settings, pause, win and loss. `Bind` stores
 * the last three in fields of the `UIGame`. Settings comes before pause, because the pause dialog
 * keeps the settings animator; the way back from settings reads the pause panel at the click
 * instead.
 */
#include "content/screens/city/pause_screens.h"

#include "content/screens/animated.h"
#include "content/screens/city/settings.h"
#include "content/screens/mission/mission_parts.h"
#include "content/templates/managers.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "game/ads_telemetry/ads/ad_buttons.h"
#include "game/ads_telemetry/ads/ads_manager.h"
#include "game/ads_telemetry/ads/free_money.h"
#include "game/core/levels/ui_game.h"
#include "game/core/menus/menu_panel_manager.h"
#include "game/core/scene_flow/async_scene_loader.h"
#include "game/core/scene_flow/load_scene_controller.h"

namespace content::screens {

using namespace engine;
using game::LoadSceneController;
using game::MenuPanelManager;
using game::UIGame;
using game::Constants::Scenes;
using KavoGame::GlobalComponent::FreeMoneyManager;

namespace {

// Both loaders have the same type and sit on the same object, so a lookup by type could not tell
// them apart. A copy of this struct still refers to the same two components.
struct Exits {
    LoadSceneController& toLevelList;
    LoadSceneController& again;
};

// The way to the level list sets a menu state and leaves the scene at its default. The way to play
// again names the scene, and takes its loader from a loading screen that is placed here.
Exits AddExits(Object& owner) {
    const Exits exits{owner.Add<LoadSceneController>(), owner.Add<LoadSceneController>()};
    exits.toLevelList.MenuState = game::Constants::MenuState::Levels;
    exits.again.SceneToLoad = Scenes::Game;
    exits.again.Loader = Place(templates::LoadingScreen()).Get<game::AsyncSceneLoader>();
    return exits;
}

/// A load counts its delay in game time.
Part Leaving(const Part& button, UIGame& screen, LoadSceneController& exit) {
    // So `Resume` is attached ahead of `Load`: with the game still paused, the delay would have no
    // running time to count.
    return button.Wide().OnClick(screen, &UIGame::Resume).OnClick(exit, &LoadSceneController::Load);
}

// The sum goes into the label once, when the part is made. A count of 500 gives "Watch a video for
// 500$", and a later change of the count does not reach the text.
Part FreeMoney(FreeMoneyManager& purse) {
    auto& video = purse.Self().Add<game::RewardedAds>();
    return Button(fmt::format("Watch a video for {}$", purse.RewardedMoneyCount), Kind::Reward, icons::kVideo)
        .Wide()
        .Bind(purse.MoneyButton)
        .OnClick(video, &game::RewardedAds::Click)
        .OnClick(purse, [&purse, &video] {
            // `Finished` is reported from the callback handed to `ShowReward`, not from the click,
            // and goes to both components, the ad button first.
            purse.ButtonClick();
            game::AdsManager::instance->ShowReward({purse,
                                                    [&purse, &video] {
                                                        video.Callback(game::RewardResult::Finished);
                                                        purse.Callback(game::RewardResult::Finished);
                                                    }},
                                                   "free_money");
        });
}

// Dereferences `screen.PanelManager` at once, so that field must be set before the call.
// `settings` is copied into its handler, so its panel must be built by then too.
Part PauseDialog(UIGame& screen, Ref<Animator> settings, const Exits& exits) {
    MenuPanelManager& panels = *screen.PanelManager;
    return Dialog("Paused",
                  {Keyed(Button("Resume", Kind::Primary, icons::kPlay).Wide(), keys::kPause)
                       .OnClick(panels, [&panels] { ResumePlay(panels); }),
                   Button("Settings", Kind::Secondary, icons::kSettings)
                       .Wide()
                       .OnClick(panels, [&panels, settings] { panels.OpenPanel(settings); }),
                   FreeMoney(screen.Self().Add<FreeMoneyManager>()), Divider(),
                   Row({Button("Call it a day", Kind::Secondary, icons::kTrophy).Wide().OnClick(screen, &UIGame::Win),
                        Button("Give up", Kind::Secondary, icons::kFlag).Wide().OnClick(screen, &UIGame::Loose)})
                       .Wide(),
                   Leaving(Button("Leave the city", Kind::Quiet, icons::kHome), screen, exits.toLevelList)});
}

// The two ends differ in title, picture and sound, and share their buttons. Both buttons go
// through `Leaving`, so the game resumes before a scene loads.
Part EndDialog(std::string title, const Part& picture, Sound jingle, UIGame& screen, const Exits& exits) {
    const Part buttons =
        Row({Leaving(Button("Again", Kind::Secondary, icons::kReplay), screen, exits.again),
             Leaving(Keyed(Button("Back", Kind::Primary, icons::kMenu), keys::kConfirm), screen, exits.toLevelList)});
    // `jingle` is captured by value, because this step runs when the returned part is built, after
    // the function has ended.
    return MenuPanel(Dialog(std::move(title), {picture, buttons.Wide()})).Do([jingle](Object& it) {
        it.Add<SoundSource>(SoundSettings{.clip = ClipOf(jingle)});
    });
}

// Three faint stars, each with a bright one on top. Binding to a vector appends a reference as a
// star is built, so `stars` is empty until `AddTo` and holds three entries after it. The copy into
// the controller has to follow.
void AddEnds(const CityHud& hud, UIGame& screen, const Exits& exits) {
    std::vector<Ref<Object>> stars;
    const Part row = Row(Repeat(3, [&](int) {
        return Glyph(icons::kStar, 88.f, kWhite.WithAlpha(0.15f))
            .With({Glyph(icons::kStar, 88.f, theme::kAccent).Pin(ui::kCenter).Bind(stars)});
    }));
    Object& win = EndDialog("A good day", row, Sound::Victory, screen, exits).Bind(screen.WinPanel).AddTo(hud.canvas);
    win.Add<game::WinnerStarsController>().Stars = stars;
    EndDialog("Another time", Emblem(icons::kFlag, palette::kDanger, 88.f), Sound::Defeat, screen, exits)
        .Bind(screen.LoosePanel)
        .AddTo(hud.canvas);
}

}  // namespace

void AddPauseScreens(const CityHud& hud) {
    Object& owner = CreateObject("UIGame");
    MenuPanelManager& panels = hud.panels;
    auto& screen = owner.Add<UIGame>();
    screen.PanelManager = panels;
    const Exits exits = AddExits(owner);

    // Capturing by reference works here because `panels` and `screen` are themselves references to
    // components; a plain local value would be gone by the click. `PausePanel` is not bound yet on
    // this line, so the handler reads it late.
    const Part done = Keyed(Button("Done", Kind::Primary).Wide(), keys::kPause).OnClick(screen, [&] {
        panels.OpenPanel(screen.PausePanel);
    });
    const Part rows = SettingsRows(owner, AddCanvas("Waiting", 10), true, {TrafficRow()});
    // The animator can be fetched only once `AddTo` has built the panel, hence its place at the
    // end of the chain.
    const Ref<Animator> settings = MenuPanel(Dialog("Settings", {rows, done}, 660.f)).AddTo(hud.canvas).Get<Animator>();
    MenuPanel(PauseDialog(screen, settings, exits)).Bind(screen.PausePanel).AddTo(hud.canvas);
    AddEnds(hud, screen, exits);
    AddTool(hud, "Pause", icons::kPause, keys::kPause, {screen, [&] { PauseInto(panels, screen.PausePanel); }});
}

}  // namespace content::screens
