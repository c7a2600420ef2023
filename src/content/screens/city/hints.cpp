/*
 * Builds the hints that point at parts of the HUD and explain them. Two tables describe the hints;
 * AddAll finds the element of each one below the play panel and makes an object that covers the
 * screen or watches the input while the hint is up. The manager gets the tables as two separate
 * lists, along with the shared card, the pointers and a helper. Elements are found by name, so the
 * controls, the map and the metro button have to exist before AddHints runs.
 */
#include "content/screens/city/hints.h"

#include "content/screens/controls/control_parts.h"
#include "content/screens/mission/mission_parts.h"
#include "engine/host/platform.h"
#include "game/world/hints/clickable_reverse.h"
#include "game/world/hints/training.h"

namespace content::screens {

using namespace engine;
using namespace KavoGame::GlobalComponent::Training;
using Use = TrainingInput::TestAxis;

namespace {

struct Hint {
    const char* name;
    /// Names, each somewhere below the one before.
    std::vector<std::string_view> element;
    const char* withKeys;
    // Null where one text suits both ways of playing, as for the map; AddAll then falls back to
    // `withKeys`.
    const char* withTouch;
    /// Without any, it pauses the game until a tap.
    std::vector<Use> uses;
};

// Without seconds the hold time is zero, as for the jump. The sprint asks for 0.7, so a short tap
// does not count as trying it.
Use Pressing(Symbol button, float seconds = 0.f) {
    return {.AxisName = button, .HoldTime = seconds, .IsButton = true};
}

std::vector<Hint> FirstSteps() {
    // The two ways of playing have different controls, so the hint has to name the one that
    // exists. Both names are literals, which keeps the views valid after this function returns.
    const std::string_view stick = platform::UsesTouchControls() ? "Ring" : "Pads";
    // With touch, the aiming button fires too.
    const std::string_view fire = platform::UsesTouchControls() ? "Aim" : "Fire";
    return {
        {"Move",
         {"OnFoot", stick},
         "Run with W, A, S and D, and look around with the mouse.",
         "Run with your left thumb, and look around with your right.",
         {{"Vertical", 1.f, true}}},
        {"Map", {"MiniMap"}, "Yellow marks on the map are jobs. Walk into the ring of light to take one.", nullptr},
        {"Sprint",
         {"OnFoot", "Sprint"},
         "Hold Shift to sprint. It costs stamina.",
         "Hold this to sprint. It costs stamina.",
         {Pressing("Sprint", 0.7f)}},
        {"Jump",
         {"OnFoot", "Jump"},
         "Space jumps, vaults over low things, and takes hold of walls.",
         "This jumps, vaults over low things, and takes hold of walls.",
         {Pressing("Jump")}},
        {"Rope",
         {"OnFoot", "ShootRope"},
         "Look at a building and press Q to fly there on your rope.",
         "Look at a building and tap this to fly there on your rope.",
         {Pressing("ShootRope")}},
        {"Fight",
         {"OnFoot", fire},
         "The left mouse button strikes or fires. The wheel changes the weapon.",
         "This strikes or fires. The arrows change the weapon.",
         {Pressing("Fire")}},
    };
}

// "Upgrade" and "Take the metro" are the labels of buttons, which serve as their names. Changing
// such a label means changing it here too.
std::vector<Hint> Occasions() {
    return {
        {"Upgrade", {"Upgrade"}, "A new level! Spend your points on a stronger body and better weapons.", nullptr},
        {"Metro",
         {"Take the metro"},
         "The metro crosses the city in no time, and shakes off a small police chase.",
         nullptr},
        {"Drive",
         {"Car", "GetOut"},
         "Drive with W, A, S and D. R changes the station, and F gets you out.",
         "The stick drives. This button gets you out again.",
         {{"Vertical", 2.f, true}}},
    };
}

/// A tap anywhere ends a plain hint. Under an input hint a finger still reaches the controls; a key would not, so with
/// a keyboard nothing covers them.
TrainingBase& AddBlocker(Object& panel, TrainingManager& manager, const Hint& hint) {
    // Enter and Space count as the tap, so the hint can be ended without a pointer.
    if (hint.uses.empty()) {
        const Part shade = Part{hint.name}.On({}).Tint(theme::kNight.WithAlpha(0.35f)).Add<ui::Button>();
        return OnKeys(shade, {Key::Enter, Key::Space})
            .OnClick(manager, &TrainingManager::ClickOnBlockerPanel)
            .Hidden()
            .AddTo(panel)
            .Add<TrainingBase>();
    }
    const Part cover = platform::UsesTouchControls() ? TouchArea(hint.name).Add<ClickableReverse>() : Part{hint.name};
    // Both kinds of blocker start hidden and are returned as their common base, so AddAll can fill
    // them in alike.
    auto& training = cover.Hidden().AddTo(panel).Add<TrainingInput>();
    training.TestableAxis = hint.uses;
    return training;
}

std::vector<Ref<TrainingBase>> AddAll(Object& panel, TrainingManager& manager, Object& play,
                                      const std::vector<Hint>& hints) {
    std::vector<Ref<TrainingBase>> all;
    for (const Hint& hint : hints) {
        Ref<Object> element = play;
        // Each name narrows the search to the object found before it: "Car", then "GetOut" finds
        // the button among the car's controls and not one of the same name elsewhere. Every name
        // must be found, as the result is used unchecked.
        for (const std::string_view name : hint.element) element = element->FindInTree(name);

        // Made only after the element is found. The blocker of "Upgrade" bears the same name as
        // the button and also lies below play, so a later search could meet either of them.
        TrainingBase& training = AddBlocker(panel, manager, hint);
        training.TrainingName = hint.name;
        training.ObjectForActive = ui::Box::Of(*element);
        // The touch text needs both touch controls and a text for them; in any other case the text
        // for keys is shown.
        training.ObjectDescription = platform::UsesTouchControls() && hint.withTouch ? hint.withTouch : hint.withKeys;
        training.AdditionalPointerScalling = 0.06f;
        all.emplace_back(training);
    }
    return all;
}

Part HintCard(TrainingManager& manager) {
    // The manager writes both lines; the card is shared by all hints, so they start empty.
    const Part words = Column({Paragraph("").Tint(theme::kInk).Bind(manager.MessageText),
                               Caption("").Tint(theme::kAccent).Bind(manager.ToContinueMessageText)});
    const Part next = Keyed(IconButton("Next hint", icons::kCheck, Kind::Quiet), keys::kNextHint);
    const Part stop = Keyed(Button("No hints", Kind::Quiet).Pad({12.f, 0.f}), keys::kNoHints);
    // The first button ends just the current hint by CompleteThisTraining, the second calls
    // SkipTraining.
    const Part buttons = Row({next.OnClick(manager, &TrainingManager::CompleteThisTraining),
                              stop.OnClick(manager, &TrainingManager::SkipTraining)});
    // The words let taps through to whatever lies below them, and the buttons do not.
    return Row({words.Gap(4.f).Align(ui::kMidLeft).Wide().PassThrough(), buttons.Gap(theme::kTightGap)})
        .On(theme::kPanel)
        .Pad({theme::kGap, 12.f})
        .Width(580.f)
        .Pin(ui::kTop, {30.f, 96.f});
}

}  // namespace

void AddHints(const CityHud& hud) {
    auto& manager = CreateObject("TrainingManager").Add<TrainingManager>();
    manager.TimeToStartTrainings = 1.5f;
    manager.TimeBetweenTrainings = 2.f;

    // Lies inside play, so the hints vanish with it when another panel opens.
    Object& panel = Part{"Hints"}.Hidden().Bind(manager.TrainingPanel).AddTo(hud.play);
    // The first steps and the occasions go to different fields of the manager but share this
    // panel.
    manager.StartTrainings = AddAll(panel, manager, hud.play, FirstSteps());
    manager.OnActiveTrainings = AddAll(panel, manager, hud.play, Occasions());
    // Two pointers are bound to the same field, the faint one first and the bright frame second.
    // They pass taps on, since they lie over the very control that the player should try.
    for (const Part& frame : {Part{"Echo"}.On({}).Tint(kWhite.WithAlpha(0.12f)), Highlight()}) {
        frame.PassThrough().Bind(manager.Pointers).AddTo(panel);
    }
    // Floating, for a row that it visits beside a button would otherwise place it as one of its own.
    Part{"Helper"}
        .PassThrough()
        .Do([](Object& it) { ui::Box::Of(it).SetFloating(true); })
        .Bind(manager.EmptyHelper)
        .AddTo(panel);
    HintCard(manager).AddTo(panel);
}

}  // namespace content::screens
