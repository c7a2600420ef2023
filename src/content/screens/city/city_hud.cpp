/*
 * Builds the canvas that shows during a visit to the city, and the helpers that switch its panels.
 * AddCityHud makes the canvas and its panel manager first, then the play panel, and hangs the
 * controls, the readouts and an empty column for tools under play. The readouts are tied to the
 * game by binding widgets to fields of the player's stats, the factions and the weapon controller.
 * The CityHud it returns is a bundle of references, which the other screens use to add panels and
 * tools. PauseInto and ResumePlay are a pair: each changes the panel and the state of the game
 * together.
 */
#include "content/screens/city/city_hud.h"

#include "content/screens/animated.h"
#include "content/screens/city/upgrade_screen.h"
#include "content/screens/controls/key_map.h"
#include "content/screens/gauges.h"
#include "content/screens/message_feed.h"
#include "content/screens/mission/mission_parts.h"
#include "engine/animation/animator.h"
#include "engine/host/platform.h"
#include "game/character/factions/factions_manager.h"
#include "game/character/player/player.h"
#include "game/character/stats/stat_displays.h"
#include "game/core/levels/ui_game.h"
#include "game/core/menus/menu_panel_manager.h"
#include "game/npc_weapons/weapons/weapon_controller.h"

namespace content::screens {
namespace {

using namespace engine;
using namespace KavoGame::Character::CharacterController;
using namespace KavoGame::Character::Stats;
using KavoGame::Weapon::WeaponController;

constexpr float kStatusWidth = 320.f;
constexpr float kLevelSize = 60.f;
constexpr int kStarCount = 5;
constexpr float kStarSize = 26.f;

/// Gives a stat the text of `part`, whatever its size.
Part Counting(const Part& part, CharacterStat& stat) {
    // The stat is captured by reference, so it has to outlive the part until the part is built.
    return part.Do([&stat](Object& it) {
        // Callers pass both a bare Text and a whole Counter, so the text is looked up from the
        // part downwards.
        StatText& display = it.GetInChildren<ui::Text>()->Self().Add<StatText>();
        display.max = 0.f;
        stat.StatDisplay = display;
    });
}

Part LevelButton(StatsManager& stats, const Delegate<>& openUpgrades) {
    constexpr ui::Shape kDisc{.radius = ui::Shape::kRound,
                              .fill = theme::kAccent.WithAlpha(0.14f),
                              .outlineWidth = 2.5f,
                              .outline = theme::kAccent};
    const Part number = Counting(Text("1", {26.f, ui::Weight::ExtraBold}), stats.level);
    const Part disc = Tile("Level", {number}).On(kDisc).Pad(0.f).Size(kLevelSize).OnClick(openUpgrades);
    const Part bound = disc.Do([](Object& it) { it.Add<TapBinding>(keys::kUpgrades.Bound()); });
    // With touch controls the key stays bound; only the cap that names it is left out.
    if (platform::UsesTouchControls()) return bound;
    // The cap names the first key alone, so kUpgrades needs at least one.
    return bound.With({KeyCap(KeyLabel(keys::kUpgrades.keys.front())).Pin(ui::kBottomRight, {-4.f, -4.f})});
}

Part StatLine(std::string name, ui::Icon icon, Color color, CharacterStat& stat, float height) {
    // Takes the same StatDisplay field that Counting fills, so a stat gets either a gauge or a
    // number here, not both.
    const Part bar = StatGauge(std::move(name), color).Wide().Height(height).Bind(stat.StatDisplay);
    return Row({Glyph(icon, 20.f, color), bar}).Gap(6.f).Wide();
}

Part Status(Player& player, const Delegate<>& openUpgrades) {
    const Part bars = Column({
        StatLine("Health", icons::kHealth, palette::kDanger, player.Health, 18.f),
        StatLine("Stamina", icons::kEnergy, palette::kEnergy, player.stats.stamina, 14.f),
        StatLine("Experience", icons::kUpgrade, theme::kAccent, player.stats.experience, 10.f),
    });
    return Plate({LevelButton(player.stats, openUpgrades), bars.Gap(0.f).Wide()})
        .Gap(12.f)
        .Pad({12.f, 10.f, 16.f, 10.f})
        .Wide();
}

Part WantedStars(FactionsManager& factions) {
    const auto stars = [](Color color) {
        return Row(Repeat(kStarCount, [=](int) { return Glyph(icons::kStar, kStarSize, color); })).Gap(0.f);
    };
    // Two equal rows lie over each other, pale below and red above, and the meter reveals the red
    // one. The size must match a row without gaps: 5 stars of 26 make 130, so each star takes a
    // fifth of the meter. A gap in the rows would put the stars out of step with it.
    const Part meter = Revealing("Wanted", stars(kWhite.WithAlpha(0.2f)), stars(palette::kDanger),
                                 {kStarCount * kStarSize, kStarSize}, PlayerRelations::FriendlyRelationsTreshold);
    return Plate({meter.Bind(factions.CopRelationSlider)}).Pad({10.f, 0.f}).Height(theme::kLeastTouchSize);
}

Part WeaponSlot(WeaponController& weapons) {
    // Lighter than the other plates, because most weapons are dark.
    constexpr ui::Shape kGround{.radius = theme::kPlate.radius,
                                .fill = Color::Hex(0xC9D6EA, 0.9f),
                                .bottomTint = {0.7f, 0.74f, 0.8f, 1.f},
                                .outlineWidth = 3.f,
                                .outline = theme::kPlate.fill};
    const Part picture = Part{"Weapon"}.Size(96.f, 48.f).Add<ui::Image>([&weapons](ui::Image& image) {
        // The box is twice as wide as it is high, and pictures of another shape must not be
        // stretched to fill it.
        image.keepsAspect = true;
        weapons.WeaponImage = image;
    });
    return Row({Plate({picture}).On(kGround).Pad(theme::kTightGap), Title("").Shadowed().Bind(weapons.AmmoText)})
        .Gap(12.f);
}

void AddReadouts(Object& play, Player& player, FactionsManager& factions, const Delegate<>& openUpgrades) {
    const Part money = Counting(Counter(icons::kCash, palette::kMoney), player.stats.money);
    const Part invitation = Button("Upgrade", Kind::Primary, icons::kUpgrade)
                                .Height(theme::kLeastTouchSize)
                                .PopsIn()
                                .OnClick(openUpgrades)
                                .Bind(player.stats.LevelUpButton);
    // Dereferenced without a check: the player's object must already carry a WeaponController.
    const Part weapon = WeaponSlot(*player.Self().Get<WeaponController>());
    const bool isThumbInTheCorner = platform::UsesTouchControls();

    // The order of the rows is their order from the top down. With touch controls the weapon joins
    // them between the money and the invitation, which leaves the bottom left corner to the thumb.
    Parts rows{Status(player, openUpgrades),
               Row({money.Align(ui::kMidLeft).Wide(), WantedStars(factions)}).Gap(theme::kTightGap).Wide()};
    if (isThumbInTheCorner) rows.push_back(weapon);
    rows.push_back(invitation);
    rows.push_back(MessageFeed());
    Column(rows)
        .Named("Readouts")
        .Gap(theme::kTightGap)
        .Align(ui::kTopLeft)
        .Width(kStatusWidth)
        .Pin(ui::kTopLeft)
        .AddTo(play);
    if (!isThumbInTheCorner) weapon.Pin(ui::kBottomLeft).AddTo(play);
}

}  // namespace

CityHud AddCityHud(Player& player, FactionsManager& factions) {
    Object& canvas = AddCanvas("Hud");
    auto& panels = canvas.Add<game::MenuPanelManager>();
    // A MenuPanel starts hidden, so play has to be switched on here. Binding it to FirstOpen is
    // what lets ResumePlay find its way back.
    Object& play = MenuPanel(Part{"Play"}).Hidden(false).Bind(panels.FirstOpen).AddTo(canvas);
    const ControlPanels controls = AddControlPanels(play);
    // The upgrade screen is built first, as the argument, because the level button and the
    // invitation both need the delegate that opens it.
    AddReadouts(play, player, factions, AddUpgradeScreen(canvas, panels));
    // Measured from the top right corner: past the margin, the 176 of the small map and a gap of
    // 12.
    const Vec2 besideTheMap{theme::kMargin + kMiniMapSize + 12.f, theme::kMargin};
    return {canvas, panels, play, controls, Column({}).Named("Tools").Pin(ui::kTopRight, besideTheMap).AddTo(play)};
}

void PauseInto(game::MenuPanelManager& panels, Ref<Animator> panel) {
    // The game stops before the panel opens, which works because a MenuPanel fades in during a
    // pause too. UIGame::Instance must exist by then.
    game::UIGame::Instance->Pause();
    panels.OpenPanel(panel);
}

void ResumePlay(game::MenuPanelManager& panels) {
    // The reverse of PauseInto: play is back on the screen before time runs again.
    panels.OpenPanel(panels.FirstOpen);
    game::UIGame::Instance->Resume();
}

// Buttons stand in the column in the order of the calls.
Object& AddTool(const CityHud& hud, std::string name, ui::Icon icon, const keys::Action& key, Delegate<> action) {
    const Part button = IconButton(std::move(name), icon).Size(theme::kLeastTouchSize).On(theme::kPlate);
    return Keyed(button.OnClick(std::move(action)), key).AddTo(hud.tools);
}

}  // namespace content::screens
