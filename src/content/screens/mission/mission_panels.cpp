/*
 * Builds the dialogs that cover the mission: pause, revival, win, loss, the end of the free mode
 * and a new hero. Each builder describes one dialog as nested parts and uses Bind to tie the
 * pieces that change later to fields of UIManager and LevelManager. AddMissionPanels adds the
 * dialogs hidden, so each stays unseen until something activates it. Presses go back to the
 * managers, and the lambdas among the handlers hold them by reference, so the managers must be
 * alive whenever a handler runs.
 */
#include "content/screens/mission/mission_parts.h"
#include "content/screens/mission/mission_screen.h"
#include "game/mission/hud/ui_manager.h"
#include "game/mission/level/level_manager.h"
#include "game/mission/save/game_configration.h"

namespace content::screens {
namespace {

using namespace engine;
using namespace game;

Part Message(std::string text) {
    return Paragraph(std::move(text)).Align(ui::kCenter).Tint(theme::kInk);
}

Part HomeButton(LevelManager& levels) {
    return Button("Home", Kind::Secondary, icons::kHome).Wide().OnClick(levels, [&levels] { levels.toHome(false); });
}

// The caller picks the kind: Replay is secondary beside Resume in the pause screen, but primary in
// LevelFail and FreeModeOver, where the confirm key presses it.
Part ReplayButton(LevelManager& levels, Kind kind) {
    return Button("Replay", kind, icons::kReplay).Wide().OnClick(levels, [&levels] { levels.Replay(false); });
}

/// Keeps its height while the buttons in it are still hidden.
Part ButtonRow(Parts buttons) {
    return Row(std::move(buttons)).Wide().Height(theme::kButtonHeight);
}

Part Settings(LevelManager& levels) {
    // Starts from the configured sensitivity. The scale ends at 0.2, so the player can't slide it
    // down to zero.
    const Part slider = Slider("Sensitivity", GameConfigration::Sensitivity(), 0.2f, 2.f).Do([&levels](Object& it) {
        ui::Slider& own = *it.Get<ui::Slider>();
        // The new value that Changed delivers is dropped. SensitivitySlide gets the slider itself
        // instead, which is why the handler has to hold a reference to it.
        own.Changed.Add(levels, [&levels, &own](float) { levels.SensitivitySlide(own); });
    });
    // The fields are named for what a press does. The pictures show how things are, as in the main menu.
    levels._soundOn = icons::kSoundOff;
    levels._soundOff = icons::kSoundOn;
    // Only the main menu switches the sound; here the icon says how it stands.
    const Part sound = Glyph(icons::kSoundOn, 28.f, theme::kInk).Named("Sound").Bind(levels._soundImage);
    return Row({Label("Sensitivity").Wide(), slider, sound}).Wide();
}

Part PauseScreen(UIManager& hud, LevelManager& levels) {
    // CashUpdate must sit on the object that holds the counter's text, which is a child, so it is
    // looked up from the counter's root.
    const Part coins = Counter(icons::kCoin, theme::kAccent).Do([](Object& it) {
        it.GetInChildren<ui::Text>()->Self().Add<CashUpdate>();
    });
    const Part resume = Keyed(Button("Resume", Kind::Primary, icons::kPlay), keys::kPause).Wide();
    // Resuming takes the same PauseScreen field that the Bind at the end names. It keeps a
    // reference and reads it on the press, so it does not matter that the dialog is still being
    // described here.
    return Dialog("Paused", {Message("").Bind(hud.missionInPause), coins, Settings(levels),
                             Resuming(resume, levels, levels.PauseScreen),
                             ButtonRow({HomeButton(levels), ReplayButton(levels, Kind::Secondary)})})
        .Bind(levels.PauseScreen);
}

// The amount starts empty. Taking the field by reference lets the win and the free mode each bind
// a text of their own.
Part Reward(Ref<ui::Text>& amount) {
    const Part sum = Row({Glyph(icons::kCoin, 52.f, theme::kAccent), Display("").Bind(amount)}).Gap(theme::kTightGap);
    return Card({Caption("REWARD"), sum}).Wide();
}

// Leaves the click and the binding of the button to the caller, because the two dialogs that use
// it call different methods of UIManager.
Part TripleButton(Ref<ui::Text>& amount) {
    const Part sum = Text("", theme::kHeading, theme::kDarkInk).Bind(amount);
    return Button("Claim x3", Kind::Reward, icons::kVideo)
        .With({Glyph(icons::kCoin, 24.f, theme::kDarkInk), sum})
        .Wide();
}

// Home and Next start hidden, and their bound fields are the handles for showing them. ButtonRow
// holds their place, so the dialog does not jump when they pop in.
Part LevelClear(UIManager& hud, LevelManager& levels) {
    const Part next = Keyed(Button("Next", Kind::Primary, icons::kNext), keys::kConfirm).Wide();
    const Part dialog = Dialog(
        "Level Complete!",
        {Emblem(icons::kTrophy, theme::kAccent, 88.f), Reward(hud.txtCurReward),
         TripleButton(hud.txtX3Reward).OnClick(hud, &UIManager::WatchAdsX3Reward).Bind(hud.buttonX3),
         ButtonRow(
             {HomeButton(levels).PopsIn().Hidden().Bind(levels.completeHome),
              next.OnClick(levels, [&levels] { levels.Next(false); }).PopsIn().Hidden().Bind(levels.completeNext)})});
    // The sound goes on the dialog itself, the object that LevelClear is bound to, so activating
    // that field also plays the sound.
    return Sounding(dialog, Sound::Victory).Bind(levels.LevelClear);
}

Part LevelFail(LevelManager& levels) {
    const Part dialog = Dialog(
        "Game Over", {Emblem(icons::kWarning, palette::kDanger, 88.f), Message("").Bind(levels.levelFail_text),
                      ButtonRow({HomeButton(levels), Keyed(ReplayButton(levels, Kind::Primary), keys::kConfirm)})});
    return Sounding(dialog, Sound::Defeat).Bind(levels.LevelFail);
}

// Has the same shape as LevelClear but binds separate fields, since both dialogs exist at once. It
// offers Replay where LevelClear offers Next.
Part FreeModeOver(UIManager& hud, LevelManager& levels) {
    const Part replay = Keyed(ReplayButton(levels, Kind::Primary), keys::kConfirm);
    const Part triple = TripleButton(hud.txtX3RewardFreeMode).OnClick(hud, &UIManager::WatchAdsX3RewardFreeMode);
    const Part dialog =
        Dialog("Game Over", {Reward(hud.txtCurRewardFreeMode), triple.Bind(hud.buttonX3FreeMode),
                             ButtonRow({HomeButton(levels).PopsIn().Hidden().Bind(levels.completeHomeFreeMode),
                                        replay.PopsIn().Hidden().Bind(levels.completeReplayFreeMode)})});
    return Sounding(dialog, Sound::Defeat).Bind(levels.panelOverFreeMode);
}

Part RevivalOffer(LevelManager& levels) {
    // The ring and the number inside it are bound separately, so a countdown has two things to
    // update.
    const Part countdown =
        Ring(palette::kDanger, 144.f).Bind(levels.imgCountRevival).With({Display("").Bind(levels.textCountRevival)});
    const Part revive = Keyed(Button("Revive", Kind::Reward, icons::kVideo), keys::kConfirm).Wide();
    return Dialog("Second Chance",
                  {countdown, Message("Watch a video to get back on your feet."),
                   revive.OnClick(levels, &LevelManager::WatchAdsRevival)},
                  440.f)
        .Bind(levels.popupRevival);
}

Part RewardCharacter(LevelManager& levels) {
    const Part close = Keyed(Button("Continue", Kind::Primary), keys::kConfirm).Wide();
    const Part dialog = Dialog(
        "A New Hero",
        {Emblem(icons::kRobot, palette::kEnergy, 88.f), Message("Another hero is waiting for you in the garage."),
         close.OnClick(levels, &LevelManager::ClosePopupRewardSkin)},
        440.f);
    return Sounding(dialog, Sound::Reward).Bind(levels._popupRewardSkin);
}

}  // namespace

void AddMissionPanels(const MissionScreen& screen, UIManager& hud, LevelManager& levels) {
    levels._canvas = screen.canvas.Get<ui::Canvas>();
    // All six are described before the loop adds the first. A new dialog belongs in this list,
    // which also makes it start hidden.
    for (const Part& panel : {PauseScreen(hud, levels), RevivalOffer(levels), LevelFail(levels),
                              LevelClear(hud, levels), FreeModeOver(hud, levels), RewardCharacter(levels)}) {
        panel.Hidden().AddTo(screen.panels);
    }
}

}  // namespace content::screens
