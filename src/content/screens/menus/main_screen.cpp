/*
 * Builds the main menu: the home panel with its modes and tools, the purse, the settings, the
 * gift, the coin offers and one shared question dialog. Buttons either call the menu component
 * directly or go through the pop-up component, which is handed the action as a delegate along with
 * the question. The parts fill the fields of both components through Bind, so what relies on those
 * fields is set up after the screens are built. The back bar and the coin offer serve other
 * screens too.
 */
#include "content/screens/animated.h"
#include "content/screens/menus/menu_screens.h"
#include "content/screens/mission/mission_parts.h"
#include "content/screens/mission/shared_panels.h"
#include "content/screens/title_art.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/services/configuration.h"
#include "engine/services/device.h"
#include "game/core/scene_flow/load_scene_controller.h"
#include "game/mission/menus/canvas_managment.h"
#include "game/mission/menus/pop_ups.h"
#include "game/mission/menus/rate_game.h"
#include "game/mission/pieces/small_behaviours.h"
#include "game/mission/save/game_configration.h"

namespace content::screens {

using namespace engine;
using game::CanvasManagment;
using game::MainMenuPopUp;

namespace {

constexpr float kColumnWidth = 380.f;

// The setting is looked up when the link is opened, not when the menu is built. Only the pointer
// is captured, so the name has to be a string literal or live just as long.
Delegate<> OpenPage(const char* setting) {
    return [setting] { services::Device().OpenLink(services::Configured(setting)); };
}

Part ModeTile(std::string name, ui::Icon icon, Color color, std::string about) {
    // The name is copied here, because the tile needs it again in the next statement.
    const Part words = Column({Heading(name), Caption(std::move(about))}).Gap(2.f).Align(ui::kMidLeft).Wide();
    return Tile(name, {Row({Emblem(icon, color, 52.f), words, Glyph(icons::kRight)}).Wide()}).Pad({16.f, 14.f}).Wide();
}

/// Rings like a bell, and says when it is done.
Asset<const StateMachine> Ringing() {
    return StateMachine::Define([](StateMachine& machine) {
        const Property roll{"roll",
                            [](Object& tile, float degrees) { tile.SetLocalRotation(Euler(0.f, 0.f, degrees)); }};
        // The keys pair a time with an angle: the tile swings to 9, -8 and 5 degrees, each swing
        // smaller than the one before. The last key is at 0 degrees and at the full 0.6 of the
        // clip, so the tile comes to rest upright.
        const Clip ring =
            Clip{"Rung", 0.6f}.Drive(roll, {{0.f, 0.f}, {0.1f, 9.f}, {0.25f, -8.f}, {0.4f, 5.f}, {0.6f, 0.f}});
        machine.Base().Add("Rung", ring.Event(0.99f, "EndAnim"));
    });
}

/// The game cannot tell whether the other one is installed, so the tile always offers it from the store.
Part MoreGamesTile(MainMenuPopUp& ask) {
    return IconButton("More games", icons::kShop)
        .Add<game::MoregameControl>([&ask](game::MoregameControl& tile) {
            // The image and the button are on the same object as this component, so they are
            // fetched from there and need no Bind.
            tile._image = tile.Self().Get<ui::Image>();
            tile._anim = tile.Self().Add<Animator>(Ringing());
            tile.Self().Get<ui::Button>()->Clicked.Add(tile, [&] {
                // The click only asks. ClickMe is handed over as the action for the pop-up to run.
                ask.MoreGames({tile, &game::MoregameControl::ClickMe});
            });
        })
        .Add<game::checkInstall>();
}

Part HomePanel(CanvasManagment& menu, MainMenuPopUp& ask) {
    // Added to the menu's own object, so it does not go away with the tile that uses it.
    auto& scenes = menu.Self().Add<game::LoadExamples>();
    const Part modes = Column({
        Logo(300.f),
        Keyed(Button("Missions", Kind::Primary, icons::kPlay).Wide().Height(72.f), keys::kConfirm)
            .OnClick(menu, &CanvasManagment::Play),
        ModeTile("Free mode", icons::kRobot, palette::kEnergy, "NO GOALS, JUST TROUBLE")
            .OnClick(menu, &CanvasManagment::FreeMode),
        ModeTile("City", icons::kCity, palette::kMoney, "QUESTS, CARS AND SHOPS")
            .OnClick(scenes, [&scenes] { scenes.LoadExample("Menu"); }),
        ModeTile("Garage", icons::kGarage, palette::kOrange, "MEET THE HEROES")
            .OnClick(menu, &CanvasManagment::OpenGarage),
    });
    const Part tools = Row({
        MoreGamesTile(ask),
        IconButton("Daily reward", icons::kCalendar)
            .Bind(menu.button7Day)
            .OnClick(menu, [&menu] { menu.uiLogin7Day->SetActive(true); }),
        IconButton("Settings", icons::kSettings).OnClick(menu, &CanvasManagment::OpenSetting),
        IconButton("Quit", icons::kQuit)
            .OnClick(menu,
                     [&] {
                         // Like the other questions, this passes on what should happen and does
                         // not quit by itself.
                         ask.Exit({menu, &CanvasManagment::Exit_yes});
                     }),
    });
    // Anchored to the whole left edge with its pivot there, so the extra width goes to the right.
    // That width is 476: the column of 380 with 48 on either side, which matches the offset of 48
    // the column is pinned with below.
    const Part shade = Part{"Shade"}.On({}).Tint(theme::kNight.WithAlpha(0.6f)).Do([](Object& it) {
        ui::Box::Of(it)
            .SetAnchors(ui::kBottomLeft, ui::kTopLeft)
            .SetPivot(ui::kMidLeft)
            .SetExtraSize({kColumnWidth + 96.f, 0.f});
    });
    // Both fields lead to this one object, so hiding it through either hides the home panel for
    // both.
    return Part{"Home", {shade, modes.Width(kColumnWidth).Pin(ui::kMidLeft, {48.f, 0.f}), tools.Pin(ui::kBottomRight)}}
        .Bind(menu.mainMenu)
        .Bind(menu.MenuPanel);
}

Part Purse(CanvasManagment& menu, MainMenuPopUp& ask) {
    // Runs long after this function has returned. Capturing by reference works because `menu` and
    // `ask` are themselves references to components; a local variable used here would have to be
    // captured by value.
    const auto earn = [&] { ask.WatchVideo({menu, [&menu] { menu.WatchAdsGetMoney(true); }}); };
    return Row({IconButton("Gift", icons::kGift, Kind::Reward)
                    .Bind(menu.buttonGift)
                    .OnClick(menu, [&menu] { menu.popupWatchVideo->SetActive(true); }),
                Counter(icons::kCoin, theme::kAccent).Bind(menu.txtCash),
                IconButton("More coins", icons::kPlus).OnClick(menu, earn)})
        .Gap(theme::kTightGap)
        .Pin(ui::kTopRight);
}

Part SettingsDialog(CanvasManagment& menu, MainMenuPopUp& ask) {
    // `field` is the menu's own reference, which Bind fills. Both buttons call the same method,
    // which is not told which of them was pressed.
    const auto soundButton = [&](std::string name, ui::Icon icon, Ref<Object>& field) {
        return IconButton(std::move(name), icon).Bind(field).OnClick(menu, &CanvasManagment::Sound);
    };
    // The slider starts from the stored value and runs from 0.2 to 2. The new value is dropped in
    // the handler, so SensitivitySlide has to read it from the slider through the bound field.
    const Part sensitivity = Slider("Sensitivity", game::GameConfigration::Sensitivity(), 0.2f, 2.f)
                                 .Bind(menu.Senstivity)
                                 .OnSlide(menu, [&menu](float) { menu.SensitivitySlide(); });
    return Dialog("Settings", {Setting(icons::kMusic, "Sound",
                                       Row({soundButton("Sound on", icons::kSoundOn, menu.soundOn),
                                            soundButton("Sound off", icons::kSoundOff, menu.soundOff)})),
                               Setting(icons::kTouch, "Sensitivity", sensitivity),
                               Row({Button("Rate us", Kind::Quiet, icons::kStar)
                                        .OnClick(menu,
                                                 [&] {
                                                     // The question appears while the settings are still
                                                     // open, as nothing here closes them first.
                                                     ask.Rateus({menu, &CanvasManagment::ClickRate});
                                                 }),
                                    Button("Privacy", Kind::Quiet, icons::kShield)
                                        .OnClick(ask, [&ask] { ask.PrivcyPolicy(OpenPage("privacyPage")); })}),
                               Keyed(Button("Done", Kind::Primary).Wide(), keys::kPause)
                                   .OnClick(menu, &CanvasManagment::CloseSetting)})
        .Hidden()
        .Bind(menu.Settings);
}

Part FirstGift(CanvasManagment& menu) {
    const Part star =
        Emblem(icons::kStar, theme::kAccent, 96.f).Add<game::RotateZ>([](game::RotateZ& spin) { spin.speed = -30.f; });
    const Part dialog = Dialog("A gift for you", {star, Label("A new hero has joined you."),
                                                  Keyed(Button("Thanks", Kind::Primary).Wide(), keys::kConfirm)
                                                      .OnClick(menu, &CanvasManagment::ClosePopupRewardSkin)});
    // The sound goes around the finished dialog, so it belongs to the object that is hidden and
    // bound, and not to a part inside it.
    return Sounding(dialog, Sound::Reward).Hidden().Bind(menu._popupRewardSkin);
}

// One dialog serves all the questions of the pop-up component. The paragraph starts empty and the
// buttons get no handlers here; the component reaches the texts and both buttons through the bound
// fields.
Part Question(MainMenuPopUp& ask) {
    // The pause key answers "No". "Yes" has no key, so that leaving a menu by key cannot agree to
    // anything.
    const Part answers = Row({Keyed(Button("No").Wide().Bind(ask.negativeButton), keys::kPause),
                              Button("Yes", Kind::Primary).Wide().Bind(ask.positiveButton)});
    return Dialog("Question", {Paragraph("").Align(ui::kCenter).Bind(ask.instructionText), answers.Wide()})
        .Hidden()
        .Bind(ask.Dialog)
        .Bind(ask.headingText);
}

}  // namespace

Part BackBar(std::string title, Delegate<> goBack) {
    const Part back = Keyed(IconButton("Back", icons::kBack), keys::kPause).OnClick(std::move(goBack));
    return Row({back, Plate({Heading(std::move(title))}).Pad({theme::kPadding, 0.f}).Height(theme::kButtonHeight)})
        .Pin(ui::kTopLeft);
}

// The watch button only calls `watch`, so closing the offer after that is up to the handler. "No
// thanks" calls `declined` and also hides the offer.
Part CoinOffer(std::string title, Delegate<> watch, Delegate<> declined) {
    const Part offer = Dialog(
        std::move(title), {Emblem(icons::kCoin, theme::kAccent, 88.f),
                           Label(fmt::format("Watch a short video for {} coins.", CanvasManagment::kFreeCoins)),
                           Button("Watch", Kind::Reward, icons::kVideo).Wide().OnClick(std::move(watch)),
                           Keyed(Button("No thanks", Kind::Quiet).Wide(), keys::kPause).OnClick(std::move(declined))});
    return offer.Hidden().Do([](Object& dialog) {
        // Finds the button by its label, so this string and the one above have to change together;
        // otherwise the lookup does not find the button. The handler is added here because it
        // needs the finished dialog, which does not exist while the parts are being described.
        dialog.FindInTree("No thanks")->Get<ui::Button>()->Clicked.Add(dialog, [&dialog] { dialog.SetActive(false); });
    });
}

void AddMainMenu(CanvasManagment& menu) {
    // Comes first, because several of the parts below bind to its fields or hand it their actions.
    auto& ask = menu.Self().Add<MainMenuPopUp>();
    // Both coin offers use this directly, while the plus button in the purse asks through the
    // pop-up first.
    const Delegate<> watch{menu, [&menu] { menu.WatchAdsGetMoney(true); }};
    Object& canvas = AddCanvas("Menu");
    // The dialogs follow the screens and the question comes last, because it can be asked from the
    // settings and has to lie in front of them.
    Part{"Screens",
         {HomePanel(menu, ask), LevelSelection(menu), HeroSelection(menu), Purse(menu, ask), SettingsDialog(menu, ask),
          CoinOffer("Free coins", watch).Bind(menu.popupWatchVideo),
          Sounding(CoinOffer("Not enough coins", watch, {menu, &CanvasManagment::ClickLatter}), Sound::Denied)
              .Bind(menu.watchvideoNotEnough),
          FirstGift(menu), Question(ask)}}
        .AddTo(canvas);
    // Has to wait until the screens are built: the coins of the daily reward fly to the cash text,
    // which the purse binds.
    AddDailyLogin(menu, canvas);

    game::RateGame& rating = AddRatePanel();
    // Assigns from right to left, so all three end up with what `_skeinmanControl` holds at this
    // moment. It has to be set by then, as a later change to it does not reach the other two.
    rating._character7days = menu.characterBG = menu._skeinmanControl;
    menu.rate5stars = rating.main;
    menu.Loading = AddLoadingPanel();
}

}  // namespace content::screens
