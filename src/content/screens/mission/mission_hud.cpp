/*
 * Builds the mission's canvas and the HUD on it: gauges, coins, mini-map, objectives, briefing and
 * flying money. AddMissionScreen comes first, since AddMissionHud puts its parts into the layers
 * that it returns. The parts hand their texts, bars and objects to UIManager and LevelManager,
 * which drive them during play; the health gauge instead carries a StatusBar of its own.
 * ObjectiveMark is a separate template for markers with a distance.
 */
#include "content/screens/animated.h"
#include "content/screens/mission/mission_parts.h"
#include "content/screens/mission/mission_screen.h"
#include "engine/animation/clip_player.h"
#include "engine/render/texture.h"
#include "game/core/constants.h"
#include "game/mission/hud/status_bar.h"
#include "game/mission/hud/ui_manager.h"
#include "game/mission/level/level_manager.h"
#include "game/mission/level/objective_box.h"
#include "game/mission/pieces/small_behaviours.h"

namespace content::screens {
namespace {

using namespace engine;
using namespace game;

// Points
constexpr float kGaugeWidth = 300.f;
constexpr float kMapSize = 160.f;
constexpr float kSecondRow = 96.f;
constexpr float kBelowGauges = 184.f;

/// Clear in the middle, and solid in the corners.
Asset<Texture> Vignette() {
    constexpr int kSide = 64;
    Picture picture{{kSide, kSide}};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Dividing by kSide - 1 puts the outermost pixels at exactly -1 and 1, so the picture
            // is symmetric. A corner lies 1.41 from the middle, which gives (1.41 - 0.75) / 0.8 =
            // 0.83 and, smoothed, an alpha of about 0.92. Within 0.75 of the middle the alpha is
            // 0. The pixels are white so that a tint can colour them.
            const float outwards = Length(Vec2{x, y} / (kSide - 1.f) * 2.f - 1.f);
            picture.At(x, y) = Pack(kWhite.WithAlpha(SmoothStep(0.f, 1.f, InverseLerp(0.75f, 1.55f, outwards))));
        }
    }
    return MakeTexture(std::move(picture));
}

Part BloodFlash(UIManager& hud) {
    // The flash starts at half strength, peaks at 0.9 after 0.06 seconds and is gone at 0.5, the
    // clip's full length. It ends on the same opacity of 0 that the group is given at rest, so
    // nothing lingers between hits.
    const Clip flash = Clip{Constants::EFFECT_BLOOD, 0.5f}.Drive(Opacity(), {{0.f, 0.5f}, {0.06f, 0.9f}, {0.5f, 0.f}});
    return Part{"Blood"}.On(Vignette()).Tint(palette::kDanger.Shaded(0.8f)).PassThrough().Do([&hud, flash](Object& it) {
        it.Add<ui::Group>().opacity = 0.f;
        hud.effectBlood = it.Add<ClipPlayer>(std::vector{flash});
    });
}

Part HealthGauge() {
    const Part plate =
        Plate({Glyph(icons::kHealth, 24.f, palette::kDanger), Bar(palette::kDanger).Wide().Height(20.f)});
    // The gauge finds its image by the name "Fill", which the bar must supply; the result is used
    // without a test for null.
    return plate.Named("Health").Size(kGaugeWidth, 44.f).Pin(ui::kTopLeft).Add<StatusBar>([](StatusBar& bar) {
        bar.img = bar.Self().FindInTree("Fill")->Get<ui::Image>();
    });
}

Part ObjectiveCounter(UIManager& hud) {
    const Part count = Column(
        {Heading("").Bind(hud._countObjective), Bar(theme::kAccent, 0.f).Size(176.f, 12.f).Bind(hud._fillObjective)});
    return Plate({count.Gap(4.f)}).Named("Progress").Pin(ui::kTop);
}

Part WantedStars(UIManager& hud) {
    // A star is a pale glyph with a lit one inside it. Showing the lit one covers the pale one, so
    // the row keeps its width whatever the level. The lit stars join listStarWanted from first to
    // last.
    const auto star = [&](int) {
        const Part lit = Glyph(icons::kStar, 32.f, theme::kAccent).PopsIn().Hidden().Bind(hud.listStarWanted);
        return Glyph(icons::kStar, 32.f, theme::kHairline).With({lit});
    };
    return Plate(Repeat(5, star)).Gap(0.f).Named("Wanted").Pin(ui::kTop).Bind(hud.wantedPanel);
}

Part CoinsAndPause(UIManager& hud, LevelManager& levels) {
    // The counter is bound twice, as the text of the sum and as the place where flying coins end.
    const Part coins = Counter(icons::kCoin, theme::kAccent).Bind(hud.txtMoney).Bind(hud.moneyPositionEnd);
    const Part pause = IconButton("Pause", icons::kPause).On(theme::kPlate).Size(theme::kLeastTouchSize);
    return Row({coins, Keyed(pause, keys::kPause).OnClick(levels, &LevelManager::Pause)})
        .Gap(theme::kTightGap)
        .Pin(ui::kTopRight);
}

Part Map(const Asset<Texture>& picture) {
    constexpr float kRim = 5.f;
    const Part frame = Part{"Map", {Image(picture).Stretch(kRim)}}.On(theme::kPlate).PassThrough();
    return frame.Size(kMapSize).Pin(ui::kTopRight, {theme::kMargin, kSecondRow - theme::kTightGap});
}

/// A button that unfolds into the level's objectives. Its icon stays, in the corner of the list.
Part ObjectiveList(UIManager& hud, const levels::Level& level) {
    Parts lines{Caption("OBJECTIVES")};
    for (const levels::Objective& objective : level.objectives) {
        // Details of exactly one space mean that the objective has no line in the list.
        if (objective.details != " ") lines.push_back(Paragraph(objective.details).Tint(theme::kInk));
    }
    const Part list =
        Column(std::move(lines)).Named("List").On(theme::kPanel).Align(ui::kTopLeft).Gap(theme::kTightGap);
    // The wide left padding keeps the words clear of the icon, which stays in that corner while
    // the list is open.
    const Part unfolded =
        list.Pad({56.f, theme::kGap, theme::kGap, theme::kGap}).Width(kGaugeWidth).Pin(ui::kTopLeft, {});
    const Part button =
        Part{"Objectives", {unfolded.Hidden(), Glyph(icons::kFlag, 26.f, theme::kAccent)}}.On(theme::kPlate);
    // The click reads whether the list is open from child 0 of the button, so the list must stay
    // its first child. Asking at the time of the click keeps this right when other code has opened
    // or closed it.
    return Keyed(button.Add<ui::Button>(), keys::kObjectives)
        .OnClick(hud, [&hud] { hud.ShowSubmission(!hud.submission->Child(0).IsActive()); })
        .Size(theme::kLeastTouchSize)
        .Pin(ui::kTopLeft, {theme::kMargin, kBelowGauges})
        .Bind(hud.submission);
}

/// It keeps clear of the crosshair and leaves the controls alone, because the game often runs on behind it.
void AddBriefing(Object& parent, LevelManager& levels) {
    Object& holder = Part{"Objective"}.Hidden().AddTo(parent);
    // The box has to exist before the words, because they bind to its members. It sits on the
    // hidden holder, and the card is a child of that, so activating the holder brings up the whole
    // briefing.
    auto& box = holder.Add<ObjectiveBox>();
    levels.objectiveBox = box;

    const Part words = Column({Text("", theme::kHeading, theme::kAccent).Bind(box.headingText),
                               Paragraph("").Tint(theme::kInk).Bind(box.instructionText)});
    // Both handlers are needed: one takes the card away, and the other lets a paused level run on.
    const Part close = Button("OK", Kind::Primary)
                           .OnClick(holder, [&holder] { holder.SetActive(false); })
                           .OnClick(levels, &LevelManager::Resume);
    const Part card = Row({words.Align(ui::kTopLeft).Gap(4.f).Wide(), Keyed(close, keys::kConfirm)}).On(theme::kPanel);
    Sounding(card, Sound::QuestStart)
        .Pad({theme::kPadding, 12.f})
        .Width(544.f)
        .Pin(ui::kTop, {0.f, kSecondRow})
        .PopsIn()
        .AddTo(holder);
}

void AddMoneyFlight(Object& parent, UIManager& hud) {
    // A point has no size and draws nothing; it marks a place from which coins can start.
    const auto point = [](const char* name, float height) {
        return Part{name}.Size(0.f).Pin(ui::kCenter, {0.f, height});
    };
    hud.canvas = Part{"Flying money",
                      {point("From the hero", -80.f).Bind(hud.moneyPositionStart),
                       point("From a reward", 0.f).Bind(hud.moneyPositionStartMission)}}
                     .AddTo(parent);
    hud.moneyEffect = {"FlyingMoney", [](Object& root) {
                           const Part coin = Glyph(icons::kCoin, 36.f, theme::kDarkInk);
                           Part{"Coin", {coin}}
                               .On(theme::Solid(theme::kAccent, ui::Shape::kRound))
                               .Size(40.f)
                               .PassThrough()
                               .BuildOn(root);
                       }};
}

}  // namespace

MissionScreen AddMissionScreen() {
    Object& canvas = AddCanvas("Canvas");
    canvas.Add<game::UICompatibility>();
    const auto layer = [&](const char* name) -> Object& { return Part{name}.AddTo(canvas); };
    // A braced list is evaluated from left to right, so the layers become children of the canvas
    // in this order, with the panels last. The order must also match the fields of MissionScreen.
    return {canvas, layer("Controls"), layer("Vehicle controls"), layer("HUD"), layer("Marks"), layer("Panels")};
}

void AddMissionHud(const MissionScreen& screen, UIManager& hud, LevelManager& levels, const levels::Level* level,
                   const Asset<Texture>& map) {
    BloodFlash(hud).AddTo(screen.hud);
    // Without a level the counter is still built, though hidden, so that the references in
    // UIManager are filled. The list of objectives is left out altogether, and hud.submission then
    // stays unbound.
    for (const Part& part : {HealthGauge(), ObjectiveCounter(hud).Hidden(!level), WantedStars(hud),
                             CoinsAndPause(hud, levels), Map(map)}) {
        part.AddTo(screen.hud);
    }
    if (level) ObjectiveList(hud, *level).AddTo(screen.hud);
    AddBriefing(screen.panels, levels);
    AddMoneyFlight(screen.hud, hud);
}

Template ObjectiveMark() {
    return {"ObjectiveMark", [](Object& root) {
                // The negative offset lifts the distance out over the disc's top edge, so it does
                // not cover the arrow.
                const Part distance = Text("", {18.f, ui::Weight::ExtraBold}).Shadowed().Pin(ui::kTop, {0.f, -28.f});
                Part{"Mark", {distance, Glyph(icons::kDown, 24.f, theme::kDarkInk)}}
                    .On(theme::Solid(theme::kAccent, ui::Shape::kRound))
                    .Size(26.f)
                    .PassThrough()
                    .BuildOn(root);
            }};
}

}  // namespace content::screens
