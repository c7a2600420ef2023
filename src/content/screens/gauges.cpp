/*
 * Builds gauges around a part named "Fill", which a ui::Slider fits to the value. Gauge paints its
 * fill and Revealing uncovers a picture with it, both by way of Measuring. StatGauge adds a
 * StatBar and an overlay that stays unseen until its Animator gets the "Blink" trigger.
 */
#include "content/screens/gauges.h"

#include "content/screens/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "game/character/stats/stat_displays.h"

namespace content::screens {
namespace {

using namespace engine;
using KavoGame::Character::Stats::StatBar;

constexpr float kBlinkSeconds = 0.45f;
constexpr float kGrooveInset = 2.f;

/// `part` has a descendant named "Fill".
Part Measuring(const Part& part, float max) {
    // The whole tree is searched, because Gauge keeps its fill inside a groove. The fill must
    // already be in `part` when this runs.
    return part.PassThrough().Add<ui::Slider>([max](ui::Slider& slider) {
        slider.fill = ui::Box::Of(*slider.Self().FindInTree("Fill"));
        slider.SetRange(0.f, max);
    });
}

/// A blink that is asked for again waits its turn, so that a constant warning pulses.
void DescribeBlink(StateMachine& machine) {
    const Property opacity{"alpha", [](Object& it, float value) { it.Get<ui::Image>()->color.a = value; }};
    // The flash is at its brightest after 0.05 seconds and fades over the remaining 0.4.
    const Clip flash =
        Clip{"Blink", kBlinkSeconds}.Drive(opacity, {{0.f, 0.f}, {0.05f, 1.f}, {kBlinkSeconds, 0.f, Ease::OutQuad}});
    machine.Triggers({"Blink"});
    machine.Base().Add("Still", Clip{"Still"}.Hold(opacity, 0.f)).To("Blink", On("Blink"), 0.f);
    // Only "Still" has a transition on the trigger, so the flash plays to its end before another
    // can start.
    machine.Base().Add("Blink", flash).Then("Still", 0.f);
}

Part BlinkOverlay() {
    constexpr ui::Shape kGlow{.radius = ui::Shape::kRound,
                              .fill = kWhite.WithAlpha(0.45f),
                              .outlineWidth = 2.f,
                              .haloWidth = 10.f,
                              .halo = kWhite.WithAlpha(0.7f)};
    return Part{"Blink"}.On(kGlow).Tint(kTransparent).Do([](Object& it) {
        it.Add<Animator>(Cached([] { return StateMachine::Define(DescribeBlink); }));
    });
}

}  // namespace

Part Gauge(std::string name, Color color, float max) {
    constexpr ui::Shape kDomed{.radius = ui::Shape::kRound, .bottomTint = kWhite.Shaded(0.8f)};
    // The inset on both sides leaves the fill 12 of the gauge's 16 points in height.
    const Part groove = Part{"Groove", {Part{"Fill"}.On(kDomed).Tint(color)}}.Stretch(kGrooveInset);
    return Measuring(Part{std::move(name), {groove}}.On(theme::kTrack).Size(200.f, 16.f), max);
}

Part Revealing(std::string name, const Part& unlit, const Part& lit, Vec2 size, float max) {
    // Both faces keep their full size from the left edge, so a narrower window crops the lit one
    // and doesn't squeeze it: at 25 of 100, its left quarter shows.
    const auto placed = [size](const Part& face) { return face.Size(size.x, size.y).Pin(ui::kMidLeft, {}); };
    const Part window = Part{"Fill", {placed(lit)}}.Add<ui::Mask>();
    return Measuring(Part{std::move(name), {placed(unlit), window}}.Size(size.x, size.y), max);
}

Part StatGauge(std::string name, Color color) {
    // The overlay comes after the groove and so lies over it. StatBar is given the same colour as
    // the fill's tint, so the two agree.
    return Gauge(std::move(name), color).With({BlinkOverlay()}).PassThrough().Add<StatBar>([color](StatBar& bar) {
        bar.DoSetColor = true;
        bar.BarColor = color;
    });
}

}  // namespace content::screens
