/*
 * Builds the two choosing screens of the main menu, one for missions and one for heroes, both
 * hidden at first. Their texts, images and buttons are bound to members of CanvasManagment, and a
 * click on a tile calls back into it with the number of the level or hero. The state stays in the
 * menu; the functions here lay out and connect. Tiles and briefings are matched by position, so
 * the order of building matters.
 */
#include "content/art/people/heroes.h"
#include "content/levels/level.h"
#include "content/screens/menus/menu_screens.h"
#include "content/screens/mission/mission_parts.h"
#include "game/mission/menus/canvas_managment.h"
#include "game/mission/menus/scene_loaders.h"

namespace content::screens {

using namespace engine;
using game::CanvasManagment;

namespace {

constexpr Vec2 kLevelTileSize{276.f, 168.f};
constexpr float kColumnWidth = game::LevelPosition::kColumnWidth;
constexpr float kRowHeight = 192.f;

ui::Artwork LevelFace(Color outline, float glow) {
    ui::Shape face = theme::kCard;
    face.outline = outline;
    face.outlineWidth = 2.5f;
    face.haloWidth = 14.f;
    face.halo = outline.WithAlpha(glow);
    return {face, kLevelTileSize};
}

/// `exists` is false for the tile after the last level.
Part LevelTile(CanvasManagment& menu, int level, std::string_view place, bool exists = true) {
    const Part reward =
        Row({Glyph(icons::kCoin, 20.f, theme::kAccent), Label(std::to_string(CanvasManagment::RewardOf(level)))});
    // Two levels share a column, and the remainder picks the row. Level 5 has 5 / 2 = 2, so it
    // stands 2.5 columns past the margin with y at (0.5 - 1) * 192 = -96; level 4 has the same x,
    // and y at 96.
    const Vec2 center{theme::kMargin + (static_cast<float>(level / 2) + 0.5f) * kColumnWidth,
                      (0.5f - static_cast<float>(level % 2)) * kRowHeight};
    // The pin holds the middle of the left edge, hence half the width, 138, comes off the centre.
    // The tile adds its image to _levelImage as it is built, so building in level order keeps that
    // index equal to the level.
    return Tile(fmt::format("Level {}", level + 1),
                {Display(std::to_string(level + 1)), Heading(std::string{place}), reward.Gap(4.f).Hidden(!exists)})
        .Gap(4.f)
        .Align(ui::kCenter)
        .Size(kLevelTileSize.x, kLevelTileSize.y)
        .Pin(ui::kMidLeft, center - Vec2{kLevelTileSize.x / 2.f, 0.f})
        .Do([&menu](Object& tile) { menu._levelImage.push_back(tile.Get<ui::Image>()); })
        .OnClick(menu, [&menu, level] { menu.SetLevel(level); });
}

// A tile's level is the number of tiles before it, and its briefing joins LevelInfo in the same
// step, so the two share an index. The closing tile gets a text as well. A second call for the
// same menu would append the texts again.
Part LevelList(CanvasManagment& menu) {
    Parts tiles;
    for (const levels::Level& level : levels::Campaign()) {
        tiles.push_back(LevelTile(menu, static_cast<int>(tiles.size()), level.place));
        menu.LevelInfo.push_back(level.briefing);
    }
    tiles.push_back(LevelTile(menu, static_cast<int>(tiles.size()), "To be continued", false));
    menu.LevelInfo.emplace_back("The city is safe, for now. Play any mission again, or roam in free mode.");

    // Rounds up to whole columns of two: 7 tiles need (7 + 1) / 2 = 4.
    const float width = static_cast<float>((tiles.size() + 1) / 2) * kColumnWidth + 2.f * theme::kMargin;
    return Part{"Levels", tiles}
        .Size(width, 2.f * kRowHeight)
        .Pin(ui::kCenter, {})
        .Add<game::LevelPosition>([](game::LevelPosition& it) {
            // With the pivot on the left edge, the offset counts from the side where level 0
            // stands, however wide the list grows.
            it._recTransform = ui::Box::Of(it.Self()).SetPivot(ui::kMidLeft).SetOffset({0.f, 36.f});
        });
}

// The avatars all bind their lock and their tile to the same two members of the menu, so entries
// there follow the order of building, which is that of the hero numbers.
Part Avatar(CanvasManagment& menu, int hero) {
    const people::Livery& livery = people::HeroLivery(hero);
    const ui::Shape disc{
        .radius = ui::Shape::kRound, .fill = livery.armour, .outlineWidth = 2.5f, .outline = livery.accent};
    const Part face = Part{"Face", {Glyph(icons::kRobot, 26.f, livery.light)}}.On(disc).Size(44.f);
    const Part lock =
        Glyph(icons::kLock, 18.f, theme::kAccent).Pin(ui::kTopRight, {4.f, 4.f}).Hidden().Bind(menu._lockIcon);
    const std::string name{people::HeroName(hero)};
    return Tile(name, {face, Caption(name).Wide().Align(ui::kCenter), lock})
        .Pad(6.f)
        .Gap(4.f)
        .Align(ui::kCenter)
        .Bind(menu.listAvaTransform)
        .OnClick(menu, [&menu, hero] { menu.ClickCharacter(hero); });
}

Part Stat(ui::Icon icon, Color color, Ref<ui::Image>& fill) {
    return Row({Glyph(icon, 22.f, color), Bar(color).Wide().Bind(fill)}).Gap(theme::kTightGap).Wide();
}

}  // namespace

Part LevelSelection(CanvasManagment& menu) {
    menu._played = LevelFace(palette::kMoney, 0.f);
    menu._playing = LevelFace(theme::kAccent, 0.45f);
    menu._locking = LevelFace(theme::kHairline, 0.f);

    const Part words =
        Column({Heading("").Tint(theme::kAccent).Bind(menu.LevelHeader), Paragraph("").Bind(menu.LevelDetail)});
    const Part start = Keyed(Button("Continue", Kind::Primary, icons::kPlay), keys::kConfirm);
    const Part current = Panel({Row({words.Gap(4.f).Align(ui::kMidLeft).Wide(),
                                     Counter(icons::kCoin, theme::kAccent).Bind(menu.txtRewardMission),
                                     start.OnClick(menu, &CanvasManagment::LevelSelection_oK)})
                                    .Wide()});
    // Child 0 has to be the level list, so it must stay the first entry of the veil below. Were
    // the bar or the panel first, that would scroll instead.
    const auto scrolls = [](ui::ScrollView& view) {
        view.axis = ui::Axis::Horizontal;
        view.content = view.Self().Child(0).Get<ui::Box>();
    };
    return Veil({LevelList(menu), BackBar("Missions", {menu, &CanvasManagment::BackFromSelectMap}),
                 current.Pad({theme::kPadding, theme::kGap}).Width(1000.f).Pin(ui::kBottom)})
        .Tint(theme::kNight.WithAlpha(0.92f))
        .Named("Level selection")
        .Add<ui::Mask>()
        .Add<ui::ScrollView>(scrolls)
        .Hidden()
        .Bind(menu.LevelPanel);
}

Part HeroSelection(CanvasManagment& menu) {
    const Part avatars =
        Grid(4, {104.f, 84.f}, Repeat(people::kHeroCount, [&](int hero) { return Avatar(menu, hero); }));
    const Part about = Panel({
        Row({Title("").Wide().Bind(menu.characterName), Label("").Bind(menu.characterType)}).Wide(),
        Paragraph("").Bind(menu.characterNorvale),
        Stat(icons::kHealth, palette::kDanger, menu.characterHP),
        Stat(icons::kEnergy, palette::kEnergy, menu.characterEN),
        Stat(icons::kRun, theme::kAccent, menu.characterST),
        Divider(),
        avatars.Gap(theme::kTightGap),
        Caption("").Bind(menu.characterUnlocked),
        Highlight().Bind(menu._selecting),
    });
    // Both are for a hero that is locked.
    const Part offers = Row({
        Button("Try", Kind::Secondary, icons::kVideo)
            .Bind(menu.VideoTrySkinButton)
            .OnClick(menu, &CanvasManagment::VideoTrySkin),
        Button("Buy", Kind::Reward, icons::kCoin)
            .Bind(menu.skinAmount)
            .OnClick(menu, &CanvasManagment::ChrachterSelection_Purchase),
    });
    const Part start = Keyed(Button("Start", Kind::Primary, icons::kPlay).Size(240.f, 72.f), keys::kConfirm);
    // The offers are hidden and shown as one row through PurchaseButton, while the start button
    // beside them stays outside that switch.
    return Part{"Hero selection",
                {BackBar("Choose your hero", {menu, &CanvasManagment::BackCharacterSelection}),
                 about.Gap(10.f).Width(488.f).Pin(ui::kMidLeft, {theme::kMargin, -40.f}),
                 Row({offers.Hidden().Bind(menu.PurchaseButton), start.OnClick(menu, &CanvasManagment::PlayGame)})
                     .Pin(ui::kBottomRight)}}
        .Hidden()
        .Bind(menu.ChrachterSelection);
}

}  // namespace content::screens
