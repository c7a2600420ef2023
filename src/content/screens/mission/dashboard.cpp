/*
 * Builds the dial of a vehicle and the buttons that open, zoom and close the city map. The dial's
 * needle, texts and nitro bar are bound to the vehicle readings of GameUI, which moves them later,
 * while the marks are fixed when it is built. Marks and needle share one scale of roll angles, so
 * the constants below must change together.
 */
#include "content/screens/mission/dashboard.h"

#include "content/screens/mission/mission_parts.h"
#include "game/mission/hud/game_ui.h"

namespace content::screens {
namespace {

using namespace engine;
using game::GameUI;

// Points
constexpr float kDialSize = 148.f;
constexpr float kScaleRadius = kDialSize / 2.f - 8.f;

/// The needle turns a degree for 20 rpm, clockwise, from 175 degrees before its own top.
constexpr float kRestingRoll = 175.f;
// At 20 rpm for a degree, a mark stands for 500 rpm. Eleven marks span ten steps, or 250 degrees,
// and reach 5000 rpm; the red ones begin at 8 * 500 = 4000.
constexpr float kDegreesPerMark = 25.f;
constexpr int kMarks = 11;
constexpr int kFirstRedMark = 8;
/// Stands the sweep of the scale upright.
constexpr float kFaceRoll = kDegreesPerMark * (kMarks - 1) / 2.f - kRestingRoll;

constexpr float kZoomStep = 60.f;  // metres

Part Rolled(const Part& part, float degrees) {
    return part.Do([degrees](Object& it) { it.SetLocalRotation(Euler(0.f, 0.f, degrees)); });
}

/// A stroke that reaches inwards from the top of the scale, on an unseen image that turns about the dial's middle.
Part Hand(std::string name, Vec2 size, Color color) {
    const Part stroke = Part{"Stroke"}.On(theme::kPill).Tint(color).Size(size.x, size.y).Pin(ui::kTop, {});
    return Part{std::move(name), {stroke}}
        .On(ui::Shape{.fill = kTransparent})
        .Size(2.f * kScaleRadius)
        .Pin(ui::kCenter, {});
}

// Even marks are the long ones and fall on whole thousands of rpm. Mark 3 is short and rolls to
// 175 - 75 = 100 degrees, where the needle stands at 1500 rpm.
Part Mark(int index) {
    const Vec2 size = index % 2 == 0 ? Vec2{3.f, 11.f} : Vec2{2.f, 6.f};
    const Part mark = Hand("Mark", size, index >= kFirstRedMark ? palette::kDanger : theme::kQuietInk);
    return Rolled(mark, kRestingRoll - kDegreesPerMark * static_cast<float>(index));
}

Part NitroBar(GameUI::VehicleUI& readings) {
    // The pivot on the left keeps that end in place when the charge is resized. Moving the pivot
    // calls for a new offset, and 1 restores the gap that the stretch left at the track's edge.
    const Part charge = Part{"Charge"}.On(theme::kPill).Tint(palette::kEnergy).Stretch(1.f).Do([](Object& it) {
        ui::Box::Of(it).SetPivot(ui::kMidLeft).SetOffset({1.f, 0.f});
    });
    return Part{"Nitro charge", {charge.Bind(readings.barShiftGUI)}}.On(theme::kTrack).Size(64.f, 10.f);
}

}  // namespace

Part Dashboard(GameUI& display) {
    GameUI::VehicleUI& readings = display.vehicleUI;
    const Part needle = Hand("Needle", {5.f, 26.f}, theme::kAccent).Bind(readings.tachometerNeedle);
    const Part face = Part{"Face", Repeat(kMarks, Mark)}.With({needle}).Size(kDialSize).Pin(ui::kCenter, {});
    ui::Shape disc = theme::kPlate;
    disc.radius = ui::Shape::kRound;

    // The scale runs from 175 down to -75 degrees. Rolling the face by 125 - 175 = -50 turns that
    // into 125 to -125, even on both sides. The needle is inside the face and turns along with the
    // marks, but the speed and the gear stay outside it so that they remain level.
    return Part{
        "Dashboard",
        {Rolled(face, kFaceRoll),
         Text("0", {38.f, ui::Weight::ExtraBold, 0.f, 1.f}).Bind(readings.speedText).Pin(ui::kCenter, {0.f, 8.f}),
         Heading("N").Bind(readings.gearText).Pin(ui::kCenter, {0.f, -27.f}),
         NitroBar(readings).Pin(ui::kBottom, {0.f, 18.f})}}
        .On(disc)
        .PassThrough()
        .Size(kDialSize)
        .Pin(ui::kBottom, {0.f, theme::kTightGap})
        .Hidden()
        .Bind(display.panels.tachometer);
}

Part MapButton(GameUI& display) {
    return Keyed(TouchArea("Open map").Add<ui::Button>(), keys::kCityMap).OnClick(display, [&display] {
        display.ShowBigMap(true);
    });
}

Part MapControls(GameUI& display) {
    const auto zoom = [&](std::string name, ui::Icon icon, const keys::Action& action, float delta) {
        return Keyed(IconButton(std::move(name), icon), action).OnClick(display, [&display, delta] {
            display.MapSize(delta);
        });
    };
    // The key that opens the map closes it too, through this second button, so the two buttons
    // should not be active together.
    const Part close = Keyed(IconButton("Close map", icons::kClose, Kind::Primary), keys::kCityMap);
    return Column({close.OnClick(display, [&display] { display.ShowBigMap(false); }),
                   zoom("Zoom in", icons::kPlus, keys::kZoomIn, -kZoomStep),
                   zoom("Zoom out", icons::kMinus, keys::kZoomOut, kZoomStep)})
        .Named("Map controls")
        .Gap(theme::kPadding)
        .Pin(ui::kTopRight, {theme::kMargin, 96.f});
}

}  // namespace content::screens
