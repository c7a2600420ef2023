/*
 * Builds the quest list, the countdown, the dialogs, the rewards and the cheats, and ties them to
 * their managers. Control runs both ways: `Bind` puts widgets into the managers' fields while the
 * parts are built, and the buttons call methods of the managers when clicked. The list and the
 * dialogs are menu panels on the shared canvas, while the rewards have a canvas and an animator of
 * their own. `AddDevelopmentAids` hangs its panel on the object named "Paused", so the pause
 * screens must be added before it.
 */
#include "content/screens/city/quest_screens.h"

#include "content/screens/animated.h"
#include "content/screens/controls/control_parts.h"
#include "content/screens/mission/mission_parts.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/host/platform.h"
#include "game/core/menus/menu_panel_manager.h"
#include "game/world/development_aids.h"
#include "game/world/quests/dialog_manager.h"
#include "game/world/quests/qwest_panels.h"
#include "game/world/quests/qwest_timer_manager.h"

namespace content::screens {

using namespace engine;
using namespace KavoGame::GlobalComponent::Qwest;
using KavoGame::DialogSystem::DialogManager;

namespace {

// How many rows are built. The rows are made once, here, and this code adds no more later.
constexpr int kListedQuests = 4;

// A row is one large button with a smaller one inside it, and a record that both report to. The
// record joins `list.Records` as the row is built, so the order of building is the order of the
// records.
Part QuestRow(QwestPanelManager& list) {
    const Part row =
        Tile("Quest",
             {Row({Paragraph("").Tint(theme::kInk), IconButton("Cancel quest", icons::kDelete, Kind::Quiet)}).Wide()});
    return row.Pad({theme::kGap, 8.f, 8.f, 8.f}).Wide().Add<QwestUIRecord>([&list](QwestUIRecord& record) {
        // Two handlers go on each button: the action on the record first, then a refresh, so that
        // the list is drawn from the state after the action.
        const auto onClick = [&](Object& button, void (QwestUIRecord::*action)()) {
            button.Get<ui::Button>()->Clicked.Add(record, action);
            button.Get<ui::Button>()->Clicked.Add(list, &QwestPanelManager::Refresh);
        };
        onClick(record.Self(), &QwestUIRecord::RecordClick);
        // Looked up by name, so this string must stay the same as the name given to the icon
        // button above.
        onClick(*record.Self().FindInTree("Cancel quest"), &QwestUIRecord::CancelQwest);
        list.Records.emplace_back(record);
    });
}

// The panel is added empty, because the rows need a `QwestPanelManager` to register with, and that
// component sits on the panel. The dialog is then built and added inside it.
void AddList(const CityHud& hud) {
    game::MenuPanelManager& panels = hud.panels;
    Object& screen = MenuPanel(Part{"QuestList"}).AddTo(hud.canvas);
    auto& list = screen.Add<QwestPanelManager>();
    list.defaultSprite = theme::kCard;
    // The marked look keeps the card's fill and adds an outline in the accent colour.
    list.markSprite =
        ui::Shape{.radius = 14.f, .fill = theme::kCard.fill, .outlineWidth = 2.f, .outline = theme::kAccent};

    // The message is a record as well, and stands first in the column. After building, `Records`
    // has five entries: the message at index 0 and the four rows at 1 to 4. Moving the message
    // would shift those positions.
    const Part none = Paragraph("No job right now. Look for a yellow mark on the map.")
                          .Align(ui::kCenter)
                          .Add<QwestUIRecord>()
                          .Bind(list.Records);
    const Part rows =
        Column({none}).With(Repeat(kListedQuests, [&](int) { return QuestRow(list); })).Gap(theme::kTightGap).Wide();
    const Part arrow = Toggle("Arrow switch", true).Add<QwestArrowToggle>([](QwestArrowToggle& toggle) {
        toggle.Self().Get<ui::Toggle>()->Changed.Add(toggle, &QwestArrowToggle::Toggle);
    });
    // Answers to two actions: the quests key, which also opens the list, and the pause key.
    const Part done = OnKeys(Keyed(Button("Done", Kind::Primary).Wide(), keys::kQuests), keys::kPause.Bound());
    Dialog("Quests",
           {rows, Setting(icons::kHeading, "Arrow", arrow), done.OnClick(panels, [&panels] { ResumePlay(panels); })},
           680.f)
        .AddTo(screen);
    // The animator is copied into the handler now, so the click does not depend on the local
    // `screen`.
    AddTool(hud, "Quests", icons::kQuests, keys::kQuests,
            {panels, [&panels, panel = screen.Get<Animator>()] { PauseInto(panels, panel); }});
}

// The whole screen is one button that continues the dialog. The speech panel lies on top and lets
// clicks through, so a tap on the text continues too. Skip is not passed through, so it takes its
// own clicks and leaves the dialog instead.
void AddDialogs(const CityHud& hud) {
    auto& dialogs = CreateObject("DialogManager").Add<DialogManager>();
    dialogs.MenuManager = hud.panels;
    // The wording has to agree with the keys bound to the touch area below, Enter and Space.
    const char* prompt = platform::UsesTouchControls() ? "TAP TO GO ON" : "CLICK, SPACE OR ENTER TO GO ON";
    const Part speech = Panel({Heading("").Tint(theme::kAccent).Bind(dialogs.ActorText),
                               Text("", {23.f, ui::Weight::Regular, 0.f, 1.35f})
                                   .Wide()
                                   .Height(64.f)
                                   .Align(ui::kTopLeft)
                                   .Bind(dialogs.DialogText)
                                   .Do([](Object& it) { it.Get<ui::Text>()->SetOverflow(ui::Overflow::Wrap); }),
                               Row({Spacer(), Caption(prompt)}).Wide()});
    const Part anywhere = OnKeys(TouchArea("Dialog").Add<ui::Button>(), {Key::Enter, Key::Space})
                              .OnClick(dialogs, &DialogManager::Continue);
    const Part skip = Keyed(Button("Skip", Kind::Secondary, icons::kSkip), keys::kPause)
                          .OnClick(dialogs, &DialogManager::ExitFromDialog);
    const Part placed = speech.Gap(theme::kTightGap).Align(ui::kTopLeft).Width(860.f).Pin(ui::kBottom, {0.f, 40.f});
    MenuPanel(anywhere.With({placed.PassThrough(), skip.Pin(ui::kTopRight)}))
        .Bind(dialogs.DialogPanel)
        .AddTo(hud.canvas);
}

// The state names matter: the Collect button plays "Out" by name. Fading in starts at 0.3 rather
// than 0, so the panel is visible from its first frame, and takes 0.2 s against 0.15 s for fading
// out.
Asset<const StateMachine> FadesInAndOut() {
    return StateMachine::Define([](StateMachine& machine) {
        machine.Base().Add("In", Clip{"In", 0.2f}.Drive(Opacity(), {{0.f, 0.3f}, {0.2f, 1.f}}));
        machine.Base().Add("Out", Clip{"Out", 0.15f}.Drive(Opacity(), {{0.f, 1.f}, {0.15f, 0.f}}));
    });
}

// The manager gets two samples of a line, one for text and one for a picture, and an empty column
// as `ContentContainer`. A sample is a name with a function that builds on a given root, so
// nothing of it exists until it is used.
void AddRewards() {
    auto& panel = CreateObject("QwestCompletePanel").Add<QwestCompletePanel>();
    // The content component is added to the root of the line, and its field is bound to the text
    // inside, so whoever makes a line can fill it through that component.
    panel.LineWithTextSample = {"RewardText", [](Object& root) {
                                    Title("").Bind(root.Add<QwestCompleteLineContent>().TextSample).BuildOn(root);
                                }};
    panel.LineWithImageSample = {
        "RewardImage", [](Object& root) {
            const Part picture =
                Part{"Weapon"}.Size(160.f, 80.f).On({}).Bind(root.Add<QwestCompleteLineContent>().ImageSample);
            Row({picture})
                .On(ui::Shape{.radius = 14.f, .fill = Color::Hex(0xC9D6EA)})
                .Pad({theme::kPadding, 4.f})
                .BuildOn(root);
        }};

    // `MissionCompletePanel` is bound further down, so the handler captures the manager and reads
    // the field at the click. The fade is started before the information is hidden.
    const Part close = Keyed(Button("Collect", Kind::Primary).Wide(), keys::kConfirm).OnClick(panel, [&panel] {
        panel.MissionCompletePanel->Get<Animator>()->Play("Out");
        panel.HideQwestInfo();
    });
    const Part dialog = Dialog("Job done",
                               {Emblem(icons::kTrophy, theme::kAccent, 80.f),
                                Column({}).Gap(theme::kTightGap).Bind(panel.ContentContainer), close},
                               440.f);
    // The panel starts hidden and gets its own canvas, apart from the menu panels.
    Object& object = Sounding(Part{"Rewards", {dialog}}, Sound::Victory)
                         .Hidden()
                         .Bind(panel.MissionCompletePanel)
                         .AddTo(AddCanvas("Rewards", 5));
    panel.Opacity = object.Add<ui::Group>();
    // In real time, the fades do not depend on whether the game's clock is running.
    object.Add<Animator>(FadesInAndOut()).SetRealTime(true);
}

}  // namespace

// The countdown goes on the play display, not among the menus. It starts hidden, and lets clicks
// through to what lies beneath it.
void AddQuestScreens(const CityHud& hud) {
    auto& timer = CreateObject("QwestTimerManager").Add<QwestTimerManager>();
    Display("")
        .Named("QuestTimer")
        .Shadowed()
        .Pin(ui::kTop, {0.f, 16.f})
        .PassThrough()
        .Hidden()
        .Bind(timer.TimerText)
        .AddTo(hud.play);
    AddList(hud);
    AddDialogs(hud);
    AddRewards();
}

void AddDevelopmentAids(const CityHud& hud) {
    using KavoGame::Character::Cheats::CheatManager;
    Object& owner = CreateObject("DevelopmentAids");
    owner.Add<game::DebugController>().DebugMode = platform::IsDevelopmentBuild();

    auto& cheats = owner.Add<CheatManager>();
    // `action` is captured by value, since it is a parameter that is gone once this lambda
    // returns, while `cheats` refers to the component itself.
    const auto cheat = [&](std::string label, void (CheatManager::*action)() const) {
        return Button(std::move(label)).Wide().Height(theme::kLeastTouchSize).OnClick(cheats, [&cheats, action] {
            (cheats.*action)();
        });
    };
    // The result of `FindChild` is dereferenced directly, so an object named "Paused" must already
    // be on the canvas. As its child, the cheat panel is shown and hidden along with it.
    Panel({Heading("Cheats"), cheat("Experience", &CheatManager::AddExperience),
           cheat("Health", &CheatManager::AddHealth), cheat("Stamina", &CheatManager::ResetStamina),
           cheat("Money", &CheatManager::AddMoney), cheat("All weapons", &CheatManager::GetWeapon),
           cheat("Finish the task", &CheatManager::CompleteTask), cheat("Go to my mark", &CheatManager::Teleport)})
        .Gap(theme::kTightGap)
        .Width(240.f)
        .Pin(ui::kMidLeft)
        .Bind(cheats.cheatPanel)
        .AddTo(*hud.canvas.FindChild("Paused"));
}

}  // namespace content::screens
