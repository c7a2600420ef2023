/*
 * Builds the city's menu, the screen of the performance test and the bonus screen. For the menu,
 * one function per panel describes a Part, and Menu::Add turns it into a hidden panel on the
 * shared canvas. Buttons know the panel they open only by its name and look it up when clicked, so
 * the panels can be built in any order, but a button's text for its target must equal the title of
 * the dialog. Several components that do the work sit on the manager's object, and the panels bind
 * their widgets to them.
 */
#include "content/screens/city/city_menu_screens.h"

#include "content/screens/animated.h"
#include "content/screens/city/radio.h"
#include "content/screens/city/settings.h"
#include "content/screens/gauges.h"
#include "content/screens/mission/mission_parts.h"
#include "content/screens/title_art.h"
#include "content/sound/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/host/platform.h"
#include "game/ads_telemetry/ads/ad_buttons.h"
#include "game/ads_telemetry/ads/ad_panels.h"
#include "game/ads_telemetry/ads/free_money.h"
#include "game/core/levels/level_select.h"
#include "game/core/menus/back_button.h"
#include "game/core/menus/credits_manager.h"
#include "game/core/menus/menu_panel_manager.h"
#include "game/core/quality/performance_detecting.h"
#include "game/core/scene_flow/load_scene_controller.h"

namespace content::screens {

using namespace engine;
using namespace KavoGame::GlobalComponent;
using game::MenuPanelManager;
using KavoGame::FollowUs::FollowUs;

namespace {

// Shared by the grid and the list of levels, so that the two stay in step.
constexpr int kLevelCount = 3;

struct Menu {
    MenuPanelManager& panels;
    Object& canvas;

    /// The panel may be built after the button.
    Part Opening(const Part& button, std::string panel) const {
        // Captures a copy of the Menu, because the one in AddCityMenu is gone by the time of a
        // click; the manager and the canvas behind its references must live on. The result of
        // FindChild is used unchecked, so `panel` has to be the exact name of a panel: "Choose a
        // day" here goes with Dialog("Choose a day") in LevelsPanel.
        return button.OnClick(panels, [*this, panel] { panels.OpenPanel(canvas.FindChild(panel)->Get<Animator>()); });
    }
    Part Back() const {
        // "Main" is the name of the Part that MainPanel returns.
        return Opening(Button("Back", Kind::Quiet, icons::kBack).Wide().Add<game::BackButton>(), "Main");
    }
    // The animator is the handle by which the manager takes a panel. Callers that open a panel by
    // its name can ignore it.
    Ref<Animator> Add(const Part& panel) const { return MenuPanel(panel).AddTo(canvas).Get<Animator>(); }
};

Part HouseAdButton(Object& owner) {
    auto& ads = owner.Add<game::AdsButton>();
    const auto show = [] {
        // Looked up at each click, among inactive objects too. Without such an object this action
        // does nothing, and the one on `ads` is still attached.
        if (const auto ad = FindComponent<game::OfflineAdsFullscreen>(Search::InactiveToo)) ad->ShowAd();
    };
    return IconButton("More from us", icons::kShop).OnClick(show).OnClick(ads, &game::AdsButton::ShowAdsButton);
}

Part MainPanel(const Menu& menu) {
    Object& owner = menu.panels.Self();
    // Sits on the manager's object, so the reference that the "Main menu" button captures stays
    // good as long as the manager's object keeps it.
    auto& scenes = owner.Add<game::LoadExamples>();
    // LevelsPanel uses kConfirm as well. That works because the manager shows one panel at a time.
    const Part play = Keyed(Button("Play", Kind::Primary, icons::kPlay).Wide().Height(72.f), keys::kConfirm);
    const Part choices =
        Column({Logo(300.f), Heading("The city").Shadowed(), menu.Opening(play, "Choose a day"),
                Row({menu.Opening(Button("Settings", Kind::Secondary, icons::kSettings).Wide(), "Settings"),
                     menu.Opening(Button("Credits", Kind::Secondary, icons::kInfo).Wide(), "Credits")})
                    .Wide()});
    const Part tools =
        Row({menu.Opening(IconButton("Follow us", icons::kGift, Kind::Reward), "Stay in touch"), HouseAdButton(owner),
             IconButton("Quit", icons::kQuit).OnClick(menu.panels, &MenuPanelManager::ExitApplication)});
    const Part back =
        Button("Main menu", Kind::Secondary, icons::kBack).Add<game::BackButton>().OnClick(scenes, [&scenes] {
            scenes.LoadExample("MainMenu");
        });
    return Part{"Main", {choices.Width(380.f).Pin(ui::kCenter), tools.Pin(ui::kBottomRight), back.Pin(ui::kTopLeft)}};
}

Template LevelButton() {
    return {"Level", [](Object& root) {
                // Added before the tile is built, because the tile binds its text, button and
                // stars to the fields of this component.
                auto& level = root.Add<game::LevelButtonController>();
                // Each star is a pale one with a bright, hidden one on top. All three bright stars
                // are bound to the same field, Stars, so a star is won by showing its bright copy,
                // and the pale ones keep the row's width.
                const Part stars = Row(Repeat(3, [&](int) {
                    return Glyph(icons::kStar, 28.f, kWhite.WithAlpha(0.15f))
                        .With({Glyph(icons::kStar, 28.f, theme::kAccent).Pin(ui::kCenter).Hidden().Bind(level.Stars)});
                }));
                Tile("Level", {Display("").Bind(level.LevelText), stars.Gap(0.f)})
                    .Gap(theme::kTightGap)
                    .Bind(level.Button)
                    .OnClick(level, &game::LevelButtonController::SelectLevel)
                    .BuildOn(root);
            }};
}

Part LevelsPanel(const Menu& menu) {
    // Built at once, as a panel of its own, because the list below needs its animator. Calling
    // LevelsPanel therefore already changes the canvas, before its result is added.
    const Ref<Animator> loading = menu.Add(Veil({Title("Loading").Pin(ui::kCenter)}).Named("Loading"));
    // The setup captures `menu` by reference. That holds because AddCityMenu builds the panel
    // while its Menu is still in scope; `loading` is a local of this function and is copied.
    const Part grid =
        Grid(kLevelCount, {144.f, 144.f}, {})
            .Add<game::LevelSelectManager>([&menu, loading](game::LevelSelectManager& list) {
                list.MenuPanelManager = menu.panels;
                list.LoadingPanel = loading;
                list.LevelButtonPrefab = LevelButton();
                list.LevelsCount = kLevelCount;
            })
            .Add<game::FurthestLevelKeys>([](game::FurthestLevelKeys& enter) {
                enter.Keys = keys::kConfirm.Bound();
                // A template, so the mark is not a part of the grid from the start but is made by
                // FurthestLevelKeys.
                enter.Mark = {
                    "Mark", [](Object& root) {
                        Parts marks{Highlight()};
                        if (!platform::UsesTouchControls())
                            marks.push_back(
                                KeyCap(KeyLabel(keys::kConfirm.keys.front())).Pin(ui::kTopRight, {-4.f, -4.f}));
                        // Stretches over what it marks, so it has to let clicks through to the
                        // button below.
                        Part{"Mark", marks}.PassThrough().Stretch().BuildOn(root);
                    }};
            });
    return Dialog(
        "Choose a day",
        {grid, Paragraph("Your money, weapons and finished quests go with you from day to day.").Align(ui::kCenter),
         menu.Back()});
}

Part SettingsPanel(const Menu& menu) {
    Object& owner = menu.panels.Self();
    auto& wiper = owner.Add<game::ClearPrefsButton>();
    // Two different resets: the first goes through the panel manager, the second through the
    // ClearPrefsButton added above.
    const Part resets =
        Row({Button("Start the city anew", Kind::Danger).Wide().OnClick(menu.panels, &MenuPanelManager::ResetSaves),
             Button("Erase all, missions too", Kind::Danger).Wide().OnClick(wiper, &game::ClearPrefsButton::Click)});
    return Dialog("Settings", {SettingsRows(owner, menu.canvas, false), resets.Wide(), menu.Back()}, 660.f);
}

Part CreditsPanel(const Menu& menu) {
    // Start and End are mere markers for the path of the lines. Negative offsets put them outside
    // the frame, 20 below its bottom and 160 above its top, so with a height of 400 the way is
    // about 580 long.
    const Part roll = Part{
        "Roll",
        {Part{"Start"}.Size(1.f).Pin(ui::kBottom, {0.f, -20.f}), Part{"End"}.Size(1.f).Pin(ui::kTop, {0.f, -160.f})}};
    // The mask cuts the lines off at the frame, since their path begins and ends outside it.
    const Part rolling = roll.Wide().Height(400.f).Add<ui::Mask>().Add<CreditsManager>([](CreditsManager& credits) {
        // A single space makes an empty line between the groups.
        credits.CreditsLines = {"Kavo",
                                " ",
                                "Built with:",
                                "SDL",
                                "Bullet Physics",
                                "Recast and Detour",
                                "OpenAL Soft",
                                "SQLite",
                                "FreeType",
                                "Dear ImGui",
                                "GLM, stb and CLI11",
                                "{fmt} and spdlog",
                                "JSON for Modern C++",
                                " ",
                                "Set in:",
                                "Inter",
                                "Material Icons"};
        credits.ScrollSpeed = 1.5f;
        credits.TextSample = {"Line", [](Object& root) {
                                  Heading("").Size(460.f, 34.f).Align(ui::kCenter).Pin(ui::kBottom).BuildOn(root);
                              }};
        // Finds the markers by the names given above; renaming one there without changing it here
        // leaves nothing to dereference.
        credits.StartTextPosition = credits.Self().FindChild("Start")->Get<ui::Box>();
        credits.EndTextPosition = credits.Self().FindChild("End")->Get<ui::Box>();
        credits.CreditsPanel = credits.Self();
        credits.RadioManagerPrefub = Radio();
    });
    return Dialog("Credits", {rolling, menu.Back()});
}

Part FollowUsPanel(const Menu& menu) {
    // One component serves the label and both buttons, so it is made before the parts that refer
    // to it.
    auto& follow = menu.panels.Self().Add<FollowUs>();
    return Dialog("Stay in touch",
                  {Emblem(icons::kGift, palette::kMoney, 88.f), Label("").Bind(follow.bonusText),
                   Row({Button("Our page", Kind::Reward).Wide().OnClick(follow, &FollowUs::openFBPage),
                        Button("Our community", Kind::Reward).Wide().OnClick(follow, &FollowUs::openVkPage)})
                       .Wide(),
                   menu.Back()});
}

}  // namespace

// Expects a manager whose object can take the components of the menu; the canvas is made here. The
// main panel comes first although its buttons lead to panels that do not exist yet, which is fine
// because they are looked up on a click.
void AddCityMenu(MenuPanelManager& panels) {
    const Menu menu{panels, AddCanvas("Menu")};
    panels.Self().Add<SoundSource>(SoundSettings{.clip = ClipOf(Sound::PanelOpen), .volume = 0.4f});
    // Goes on the canvas ahead of the panels, as their backdrop.
    EveningSkyline().AddTo(menu.canvas);
    // Unlike play in the HUD, this panel is left hidden, and the manager learns of it through
    // FirstOpen.
    panels.FirstOpen = menu.Add(MainPanel(menu));

    auto& opening = panels.Self().Add<game::MenuPreSetter>();
    opening.MenuPanelManager = panels;
    // Adds two panels: LevelsPanel puts "Loading" on the canvas while it runs.
    opening.LevelsPanel = menu.Add(LevelsPanel(menu));
    // These functions share one signature, so they fit in a list. Their animators are dropped, as
    // nothing but the named buttons opens them.
    for (const auto panel : {SettingsPanel, CreditsPanel, FollowUsPanel}) menu.Add(panel(menu));
}

void AddPerformanceTestScreen(PerformanceDetecting& test, game::LoadSceneController& anyway) {
    Object& canvas = AddCanvas("PerformanceTest");
    // The text and the gauge are bound to the test side by side, so it reports its progress in two
    // forms. "0%" stands there until the test writes a value.
    Panel({Row({Heading("Finding the best quality for this machine").Wide(),
                Heading("0%").Tint(theme::kAccent).Bind(test.ProgressText)})
               .Wide(),
           Gauge("Progress", theme::kAccent).Wide().Height(14.f).Bind(test.ProgressBar)})
        .Width(640.f)
        .Pin(ui::kBottom, {0.f, 48.f})
        .AddTo(canvas);
    // Starts hidden and is handed to the test as ResultPanel; nothing here opens it. The island
    // button carries two actions, the Analytics call attached first and then the one of the test.
    Dialog("A slow machine",
           {Paragraph("The city may not run smoothly here, even at its lowest quality.").Align(ui::kCenter),
            Button("Play anyway", Kind::Primary, icons::kPlay).Wide().OnClick(anyway, &game::LoadSceneController::Load),
            Button("Visit the island", Kind::Secondary, icons::kGift)
                .Wide()
                .OnClick(Analytics::PlayBonusGame)
                .OnClick(test, &PerformanceDetecting::PlayBonusGame)})
        .Hidden()
        .Bind(test.ResultPanel)
        .AddTo(canvas);
}

void AddBonusScreen(game::LoadExamples& scenes) {
    // There is no panel manager on this screen, so the part goes straight on its canvas and is not
    // wrapped in a MenuPanel. The button keeps a reference to `scenes`, which must outlive it.
    Part{"Bonus",
         {Title("A quiet island").Shadowed().Pin(ui::kTop),
          Button("Main menu", Kind::Secondary, icons::kBack)
              .Add<game::BackButton>()
              .OnClick(scenes, [&scenes] { scenes.LoadExample("MainMenu"); })
              .Pin(ui::kTopLeft)}}
        .AddTo(AddCanvas("Bonus"));
}

}  // namespace content::screens
