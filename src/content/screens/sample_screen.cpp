/*
 * Lays out a sample screen with fixed texts and values, so the look of the kit can be judged
 * without a running game. A bar at the top and one at the bottom enclose two panels: a browser
 * with tabs and a description of a hero. The one working flow is the offer: "Try" in the hero
 * panel shows it, and both of its buttons hide it again. The two sides share nothing but a
 * reference to the object that holds the dialog.
 */
#include "content/screens/sample_screen.h"

#include "content/screens/kit/kit.h"

namespace content::screens {

using namespace engine;

namespace {

constexpr int kLevelCount = 20;
// Counted from 0, while the tiles are numbered from 1: this tile reads "6". The toast in
// BottomBar, "Level 5 complete!", fits the last ticked tile, index 4.
constexpr int kCurrentLevel = 5;

// Shows the three states of a level: 0 to 4 are ticked, 5 is highlighted, and 6 to 19 are locked
// and can't be pressed.
Part LevelTile(int level) {
    const std::string number = std::to_string(level + 1);
    const Part tile = Tile("Level " + number, {Title(number)}).Gap(0.f).Pad(0.f);
    if (level < kCurrentLevel) return tile.With({Glyph(icons::kCheck, 20.f, palette::kMoney)});
    if (level == kCurrentLevel) return tile.With({Glyph(icons::kPlay, 20.f, theme::kAccent), Highlight()});
    return tile.With({Glyph(icons::kLock, 20.f)}).Disabled();
}

Part QuestRow(ui::Icon icon, Color color, std::string title, std::string task) {
    // Has to come before the tile below, which moves `title` away. The label takes its copy here.
    const Part words = Column({Label(title).Wide(), Caption(std::move(task)).Wide()}).Gap(0.f).Wide();
    return Tile(std::move(title), {Row({Emblem(icon, color, 48.f), words, Glyph(icons::kRight)}).Wide()})
        .Pad(12.f)
        .Wide();
}

Part Browser() {
    // Repeat hands LevelTile the indices from 0 to 19.
    const Part levels = Grid(0, {84.f, 84.f}, Repeat(kLevelCount, LevelTile)).Gap(12.f).Pad(theme::kTightGap).Wide();
    const Parts quests{
        QuestRow(icons::kCar, palette::kEnergy, "Special delivery", "DRIVE TO THE HARBOUR"),
        QuestRow(icons::kTimer, palette::kDanger, "Rush hour", "CROSS THE PARK IN 65 SECONDS"),
        QuestRow(icons::kCash, palette::kMoney, "Loose change", "COLLECT 2 BAGS"),
    };
    // The values are samples and no setting is read or stored. The music slider is disabled to
    // show how that looks beside a live one.
    const Part settings = Column({
        Setting(icons::kSoundOn, "Sound", Slider("Volume", 0.7f)),
        Setting(icons::kMusic, "Music", Slider("Music volume", 0.4f).Disabled()),
        Divider(),
        Setting(icons::kHelp, "Hints", Toggle("Show hints", true)),
        Setting(icons::kHeading, "Quest arrow", Toggle("Show arrow", false)),
        Button("Reset progress", Kind::Danger, icons::kDelete).Wide(),
    });
    // The first two tabs scroll, as their lists may outgrow the panel. The options are placed as
    // they are and have to fit its height.
    return Panel({Tabs({{"Missions", ScrollList(ui::Axis::Vertical, {levels})},
                        {"Quests", ScrollList(ui::Axis::Vertical, quests)},
                        {"Options", settings}})
                      .Tall()});
}

// `fill` is the filled share of the bar, so 0.8 shows four fifths.
Part Stat(ui::Icon icon, Color color, float fill) {
    return Row({Glyph(icon, 24.f, color), Bar(color, fill).Wide()}).Gap(theme::kTightGap).Wide();
}

// `offer` is the object that holds the dialog, not the dialog itself. The handler keeps its own
// copy of the reference, because the parameter is gone when the button is pressed.
Part HeroPanel(Ref<Object> offer) {
    const Part name = Column({Title("Ironwing").Wide(), Label("Type : <color=#F4C500FF>Rare</color>").Wide()});
    return Panel({
        Row({Emblem(icons::kRobot, palette::kEnergy, 64.f), name.Gap(0.f).Wide(), Badge("NEW")}).Wide(),
        Paragraph("Built from harbour cranes, and never told that it should not fly."),
        Stat(icons::kHealth, palette::kDanger, 0.8f),
        Stat(icons::kEnergy, palette::kEnergy, 0.55f),
        Stat(icons::kRun, palette::kMoney, 0.35f),
        Spacer(),
        Row({Button("Try", Kind::Reward, icons::kVideo).Wide().OnClick([offer] { offer->SetActive(true); }),
             Button("Garage", Kind::Secondary, icons::kGarage).Wide()})
            .Wide(),
        Button("PLAY", Kind::Primary, icons::kPlay).Wide(),
    });
}

Part Offer(Ref<Object> offer) {
    // Shared by both buttons: "Revive" plays no video here and only closes the dialog, just as "No
    // thanks" does.
    const auto close = [offer] { offer->SetActive(false); };
    return Dialog("Second chance",
                  {
                      Ring(theme::kAccent, 112.f, 0.7f).With({Display("7")}),
                      Paragraph("Watch a short video and get back into the fight with full health.").Align(ui::kCenter),
                      Row({Button("No thanks", Kind::Quiet).Wide().OnClick(close),
                           Button("Revive", Kind::Reward, icons::kVideo).Wide().OnClick(close)})
                          .Wide(),
                  });
}

Part TopBar() {
    return Row({IconButton("Back", icons::kBack), Title("The kit of parts").Shadowed(), Spacer(),
                Counter(icons::kCoin, theme::kAccent, "12500"), Counter(icons::kCash, palette::kMoney, "840"),
                IconButton("Settings", icons::kSettings)});
}

Part BottomBar() {
    // The key is only drawn on the button. Nothing here binds it, unlike Keyed in the mission's
    // parts.
    const auto pad = [](std::string name, ui::Icon icon, std::string_view key) {
        return PadButton(std::move(name), icon).With({KeyCap(key).Pin(ui::kBottom, {0.f, -theme::kTightGap})});
    };
    return Row({Toast("Level 5 complete!", icons::kTrophy), Spacer(), pad("Punch", icons::kPunch, "E"),
                pad("Sprint", icons::kRun, "Shift"), pad("Jump", icons::kJump, "Space")});
}

}  // namespace

void AddSampleScreen(Object& canvas) {
    Object& screen = Part{"Sample"}.AddTo(canvas);
    // Made empty and hidden before anything is put in it, because both the dialog and the hero
    // panel need a reference to it. It is added after the screen, so that it lies in front.
    Object& offer = Part{"Offer"}.Hidden().AddTo(canvas);
    // The dialog goes inside the very object that its buttons switch off, so one call hides it
    // whole.
    Offer(offer).AddTo(offer);

    // The two panels have fixed widths, and the spacer between them takes whatever the screen has
    // left.
    const Part panels = Row({Browser().Width(560.f).Tall(), Spacer(), HeroPanel(offer).Width(400.f).Tall()});
    Column({TopBar().Wide(), Spacer(), panels.Wide().Height(464.f), Spacer(), BottomBar().Wide()})
        .Gap(0.f)
        .Stretch(theme::kMargin)
        .AddTo(screen);
}

}  // namespace content::screens
