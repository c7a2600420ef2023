/*
 * Builds the upgrade screen from two tables: the tabs here and the upgrades of the templates. A
 * tab becomes a button and a page, and a page takes the upgrades whose tab matches. While the
 * parts are built, the rows, the tabs and the header register with one `UpgradeManager`.
 * `AddUpgradeScreen` returns the delegate that opens the screen; opening pauses the game, and
 * closing resumes it.
 */
#include "content/screens/city/upgrade_screen.h"

#include <fmt/core.h>

#include "content/screens/animated.h"
#include "content/screens/controls/key_map.h"
#include "content/screens/gauges.h"
#include "content/screens/kit/kit.h"
#include "content/templates/upgrades.h"
#include "engine/animation/animator.h"
#include "game/character/stats/stats_profile.h"
#include "game/core/gameplay_utils.h"
#include "game/core/menus/back_button.h"
#include "game/core/menus/menu_panel_manager.h"

namespace content::screens {
namespace {

using namespace engine;
using namespace KavoGame::Character::Stats;
using upgrades::Upgrade;

struct TabLook {
    PanelsList type;
    const char* label;
    ui::Icon icon;
    Color color;
};

// The order is that of the buttons, of the pages and of `manager.panels`. The first entry is the
// one shown at the start, as `Page` and `TabButton` compare addresses with the start of this
// array. Labels must differ, because pages are found by them.
constexpr TabLook kTabs[] = {
    {PanelsList::Personage, "Body", icons::kPerson, palette::kMoney},
    {PanelsList::Fists, "Fists", icons::kPunch, palette::kOrange},
    {PanelsList::MeleeWeapon, "Melee", icons::kRepair, palette::kDanger},
    {PanelsList::RangeWeapon, "Guns", icons::kAim, theme::kAccent},
    {PanelsList::Car, "Cars", icons::kCar, palette::kEnergy},
};

// Tied to the top level of a stat, so the number of cells follows the rules of the game.
constexpr int kSteps = StatsProfile::kTopStatLevel;
constexpr Vec2 kStepsSize{440.f, 32.f};
constexpr float kStepGap = 6.f;
constexpr float kRowHeight = 72.f;
constexpr float kRowPadding = 12.f;
// Room for four rows, each with its gap. It is fixed, so the sheet keeps its height from tab to
// tab.
constexpr float kPageHeight = 4 * (kRowHeight + theme::kTightGap);

constexpr ui::Shape kChosenTab{
    .radius = 14.f, .fill = theme::kAccent.WithAlpha(0.16f), .outlineWidth = 2.f, .outline = theme::kAccent};
constexpr ui::Shape kOtherTab{.radius = 14.f, .fill = kWhite.WithAlpha(0.06f)};

// Used for the unlit cells, the lit ones and the level captions, so that the three share one
// spacing and line up.
Part Steps(const std::function<Part(int)>& step) {
    return Row(Repeat(kSteps, [&](int index) { return step(index).Wide().Tall(); })).Gap(kStepGap);
}

/// Five cells that light up in turn, each with what it buys.
Part Progress(const Upgrade& upgrade, Color color) {
    const Part unlit = Steps([&](int step) {
        // Index 0 is skipped, as it stands for a stat not yet raised: the first cell shows
        // `values[1]` and the fifth `values[5]`. An upgrade thus needs one value more than there
        // are cells, or `at` throws. The format is read at run time, so a mistake in it shows up
        // here and not when compiling.
        const std::string value = fmt::format(fmt::runtime(upgrade.format), upgrade.values.at(step + 1));
        return Row({Caption(value)}).On(ui::Shape{.radius = 8.f, .fill = theme::kTrack.fill});
    });
    const Part lit = Steps([&](int) {
        return Row({Glyph(icons::kCheck, 22.f, theme::kDarkInk)}).On(ui::Shape{.radius = 8.f, .fill = color});
    });
    return Revealing("Progress", unlit, lit, kStepsSize, kSteps);
}

// The lambda keeps a reference to `upgrade` until the row is built, so pass an element of a
// lasting table, not a temporary.
Part StatRow(const Upgrade& upgrade, Color color) {
    const std::string title{upgrade.title};
    const Part button = IconButton("Raise " + title, icons::kPlus, Kind::Primary).Size(theme::kLeastTouchSize);
    const Part row = Row({Emblem(upgrade.icon, color, 48.f), Heading(title).Wide(), Progress(upgrade, color), button});
    return row.Named(title)
        .On(theme::kCard)
        .Pad({kRowPadding, 0.f})
        .Wide()
        .Height(kRowHeight)
        .Add<UpgradeElement>([&upgrade](UpgradeElement& element) {
            // Button and slider are found by type among the children. The row has a single button;
            // another one placed before it could be picked up instead.
            ui::Button& raise = *element.Self().GetInChildren<ui::Button>();
            raise.Clicked.Add(element, &UpgradeElement::Upgrade);
            element.panel = upgrade.tab;
            element.stat = upgrade.stat;
            element.ButtonImage = raise.Self().Get<ui::Image>();
            element.progressBar = element.Self().GetInChildren<ui::Slider>();
        });
}

Part Page(const TabLook& tab) {
    Parts rows;
    for (const Upgrade& upgrade : upgrades::kAll) {
        if (upgrade.tab == tab.type) rows.push_back(StatRow(upgrade, tab.color));
    }
    // `kTabs` decays to the address of its first element, so the pages after the first start
    // hidden.
    return Column(rows).Named(tab.label).Gap(theme::kTightGap).Align(ui::kTop).Stretch().Hidden(&tab != kTabs);
}

/// Above each column of cells, the level that it takes.
Part LevelsNeeded() {
    const Part levels =
        Steps([](int step) { return Row({Caption(fmt::format("LEVEL {}", upgrades::kLevelsNeeded.at(step)))}); });
    // The width to the right of the cells in `StatRow`: a gap, the button and the row's padding.
    // If one of these changes there, it must change here, or the captions drift off their columns.
    const float besideTheCells = theme::kGap + theme::kLeastTouchSize + kRowPadding;
    return Row({Spacer(), levels.Size(kStepsSize.x, 20.f)}).Pad({0.f, 0.f, besideTheCells, 0.f}).Wide();
}

// `pages` is still empty when this is called, hence the reference. The step below copies it when
// the button is built, and by then the table above the tabs has bound it.
Part TabButton(const TabLook& tab, UpgradeManager& manager, const Ref<Object>& pages) {
    // Shows the page named after the tab and hides the others. The switch comes before the search,
    // so that the `UpgradeElement` found belongs to the page now shown. A page without rows would
    // have none to find.
    const auto showPage = [&tab](Object& pageList) {
        for (const Ref<Object> page : pageList.Children()) page->SetActive(page->Name() == tab.label);
        pageList.GetInChildren<UpgradeElement>()->SwitchButton();
    };
    const Part button = Button(tab.label, Kind::Secondary, tab.icon).On(&tab == kTabs ? kChosenTab : kOtherTab);
    return button.Wide().Do([&, showPage](Object& it) {
        // The manager gets both looks along with the image, so that it can repaint the tabs when
        // the choice changes.
        manager.panels.push_back({tab.label, tab.type, it.Get<ui::Image>(), kChosenTab, kOtherTab});
        it.Get<ui::Button>()->Clicked.Add([showPage, pageList = pages] { showPage(*pageList); });
    });
}

// The level, the experience and the points are bound to the manager and start with placeholder
// figures until it updates them.
Part Header(UpgradeManager& manager, const Delegate<>& close) {
    const Part level = Row({Label("Level").Tint(theme::kQuietInk), Heading("1").Bind(manager.level), Spacer(),
                            Label("0").Bind(manager.experienceCurrent), Label("of").Tint(theme::kQuietInk),
                            Label("0").Bind(manager.experienceTarget)});
    const Part bar = Gauge("Experience", theme::kAccent).Height(12.f).Wide().Bind(manager.experienceSlider);
    const Part points =
        Plate({Glyph(icons::kStar, 28.f, theme::kAccent), Heading("0").Bind(manager.skillPoints), Caption("TO SPEND")});
    // Besides the click, the button takes the back action and the upgrades key.
    const Part closing = IconButton("Close", icons::kClose).OnClick(close).Add<game::BackButton>().Do([](Object& it) {
        it.Add<TapBinding>(keys::kUpgrades.Bound());
    });
    return Row({Title("Upgrades").Wide(), Column({level.Gap(6.f).Wide(), bar}).Gap(4.f).Width(280.f),
                points.Height(theme::kButtonHeight), closing})
        .Gap(theme::kPadding)
        .Wide();
}

}  // namespace

Delegate<> AddUpgradeScreen(Object& canvas, game::MenuPanelManager& panels) {
    auto& manager = CreateObject("UpgradeManager").Add<UpgradeManager>();
    // The manager gets the same list that `LevelsNeeded` prints, so the captions agree with the
    // levels it is given.
    manager.LevelPerStatLevel.assign(upgrades::kLevelsNeeded.begin(), upgrades::kLevelsNeeded.end());
    const auto close = [&panels] {
        panels.OpenPanel(panels.FirstOpen);
        game::GameplayUtils::ResumeGame();
    };

    // Declared before the tabs, which take a reference to it, and bound only when the sheet is
    // built.
    Ref<Object> pages;
    Parts tabs;
    Parts pageParts;
    for (const TabLook& tab : kTabs) {
        tabs.push_back(TabButton(tab, manager, pages));
        pageParts.push_back(Page(tab));
    }
    // Must stand above the row of tabs in the sheet, so that `pages` is bound before the tabs copy
    // it.
    const Part table = Column({LevelsNeeded(), Part{"Pages", pageParts}.Wide().Height(kPageHeight).Bind(pages)});
    const Part sheet =
        Panel({Header(manager, {panels, close}), table.Gap(4.f).Wide(), Row(tabs).Gap(theme::kTightGap).Wide()});

    // Filled during `AddTo`. The delegate below copies it, so it has to be made after that call.
    Ref<Animator> screen;
    MenuPanel(Veil({sheet.On(theme::kDialog).Width(880.f).Pin(ui::kCenter)}).Named("Upgrades"))
        .Do([&](Object& it) { screen = it.Get<Animator>(); })
        .AddTo(canvas);
    // The panels are brought up to date before the screen opens, so that it does not show old
    // figures. `upgrading` and `screen` are held by value, while `panels` is a reference and must
    // outlive the delegate.
    return {panels, [&panels, screen, upgrading = Ref{manager}] {
                game::GameplayUtils::PauseGame();
                upgrading->UpdatePanels();
                panels.OpenPanel(screen);
            }};
}

}  // namespace content::screens
