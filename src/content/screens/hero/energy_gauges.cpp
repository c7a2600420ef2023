/*
 * Builds a bar with a refill button for each of the two energy pools, and a hidden dialog for each
 * that offers a video. Both halves meet in the pool: building fills its reference fields, and the
 * clicks call its methods, from opening the offer to accepting or refusing it.
 */
#include "content/screens/hero/energy_gauges.h"

#include "content/art/kit/palette.h"
#include "content/screens/controls/control_parts.h"
#include "content/screens/kit/kit.h"
#include "engine/host/platform.h"
#include "engine/input/bindings.h"
#include "game/mission/hero/energy.h"

namespace content::screens {

using namespace engine;

namespace {

constexpr Vec2 kUnderTheHealth{theme::kMargin, 76.f};
constexpr float kWidth = 300.f;
constexpr int kOfferDepth = 1;

struct Look {
    std::string name;
    ui::Icon icon;
    Color color;
    keys::Action refillKey;
    std::string use;
};

Part Gauge(game::EnergyPool& pool, const Look& look) {
    const Part warning = Caption("LOW ENERGY").Shadowed().Pin(ui::kCenter, {}).Hidden().Bind(pool._textWaring);
    // Bind runs before the warning is added, so its search sees only the bar's own objects.
    const Part bar = Bar(look.color).Wide().Height(16.f).Bind(pool.energyBar).With({warning});
    const Part plate = Plate({Glyph(look.icon, 22.f, look.color), bar}).Gap(10.f).Pad({12.f, 0.f}).Height(36.f).Wide();

    // PadButton brings no `ui::Button`, so one has to be added before OnClick looks for it.
    Part refill = PadButton("Refill " + look.name, icons::kPlus, theme::kLeastTouchSize)
                      .Add<ui::Button>()
                      .OnClick(pool, &game::EnergyPool::OpenWatchVideo)
                      .Bind(pool.buttonOpenPopUp);
    // The key cap lets presses through to the button below it. The action needs at least one key,
    // as the first is shown.
    if (!platform::UsesTouchControls()) {
        refill =
            refill.With({KeyCap(KeyLabel(look.refillKey.keys.front())).Pin(ui::kMidRight, {-18.f, 0.f}).PassThrough()});
    }
    return Row({plate, OnKeys(refill, look.refillKey.Bound())}).Gap(theme::kTightGap).Wide();
}

// A template, because the handlers are taken as members of the concrete pool class.
template <class Pool>
Part Offer(Pool& pool, const Look& look) {
    const Part watch = Button("Watch video", Kind::Reward, icons::kVideo).Wide().OnClick(pool, &Pool::WatchVideoEnergy);
    const Part refuse = Button("No thanks", Kind::Quiet).Wide().OnClick(pool, &Pool::CloseWatchVideo);
    return Dialog(look.name + " energy",
                  {Emblem(look.icon, look.color, 88.f),
                   Paragraph(look.use + " It comes back slowly by itself, or all at once for a short video.")
                       .Align(ui::kCenter),
                   OnKeys(watch, {Key::Enter}), OnKeys(refuse, {Key::Escape})})
        .Hidden()
        .Bind(pool.popupWatchVideo);
}

}  // namespace

void AddEnergyGauges(Object& hud, game::EnergyLaser& laser, game::EnergySprint& sprint) {
    const Look laserLook{"Laser", icons::kLaser, palette::kEnergy, keys::kRefillLaser, "Your eye laser burns it."};
    const Look sprintLook{"Sprint", icons::kRun, theme::kAccent, keys::kRefillSprint, "Sprints and webs use it up."};
    Column({Gauge(laser, laserLook), Gauge(sprint, sprintLook)})
        .Named("Energy")
        .Gap(4.f)
        .Width(kWidth)
        .Pin(ui::kTopLeft, kUnderTheHealth)
        .AddTo(hud);

    // The dialogs hang from a root object of their own, so switching `hud` off does not hide them.
    Object& offers = AddCanvas("EnergyOffers", kOfferDepth);
    Offer(laser, laserLook).AddTo(offers);
    Offer(sprint, sprintLook).AddTo(offers);
}

}  // namespace content::screens
