/*
 * Builds the touch and key controls of the tank and the helicopter, and the dialogs that refill
 * their missiles. The tank's gun and the helicopter's controller are both used as a
 * MissileCarrier, so the fire pad, the refill pad, the stock and the dialog are written once and
 * connected to either. The refill pad asks the carrier to open its dialog, and the dialog's two
 * buttons report back to the same carrier.
 */
#include "content/screens/mission/armour_controls.h"

#include "content/art/kit/palette.h"
#include "content/screens/controls/control_parts.h"
#include "game/mission/armour/helicopter.h"
#include "game/mission/armour/tank.h"
#include "game/mission/driving/vehicle_cameras.h"
#include "game/mission/pieces/small_behaviours.h"

namespace content::screens {

using namespace engine;
using game::MissileCarrier;

namespace {

Part FirePad(MissileCarrier& carrier) {
    return ClickPad({"Missile", icons::kAim, keys::kFire, {130.f, 130.f}, 120.f})
        .Tint(palette::kDanger)
        .OnClick(carrier, &MissileCarrier::ButtonFireMissile);
}

Part RefillPad(MissileCarrier& carrier) {
    return ClickPad({"Refill missiles", icons::kPlus, keys::kRefillMissiles, {76.f, 250.f}, 60.f})
        .OnClick(carrier, &MissileCarrier::OpenWatchVideo);
}

Part Stock(MissileCarrier& carrier) {
    return Counter(icons::kFire, palette::kDanger).Named("Missiles").Bind(carrier.textMissileHeli).Pin(ui::kBottom);
}

// The count in the text is read from maxMissile when the dialog is built, so the carrier must have
// its final value by then; a later change does not reach the words.
Part Offer(MissileCarrier& carrier, std::string title) {
    const Part watch = Button("Watch video", Kind::Reward, icons::kVideo)
                           .Wide()
                           .OnClick(carrier, &MissileCarrier::ButtonWatchVideoMissile);
    const Part refuse = Button("No thanks", Kind::Quiet).Wide().OnClick(carrier, &MissileCarrier::CloseWatchVideo);
    return Dialog(std::move(title),
                  {Emblem(icons::kFire, palette::kDanger, 88.f),
                   Paragraph(fmt::format("A short video fills the racks with {} again.", carrier.maxMissile))
                       .Align(ui::kCenter),
                   OnKeys(watch, {Key::Enter}), OnKeys(refuse, {Key::Escape})})
        .Hidden()
        .Bind(carrier.popupVideoMissileHeli);
}

}  // namespace

// The stick feeds its axes by name, so whatever steers with it must read exactly these two names.
Part ArmourStick() {
    return Stick({"Horizontal_All", keys::kLeft, keys::kRight},
                 StickAxis{"Vertical_All", keys::kBackward, keys::kForward});
}

Part TankControls(game::TankComponent& tank) {
    // Inactive objects are searched too, so that the camera is found even if it is switched off
    // while the screen is built. The result is dereferenced at once: the tank must have such a
    // camera below cameraTank.
    game::TankCamera& orbit = *tank.cameraTank->GetInChildren<game::TankCamera>(Search::InactiveToo);
    // The camera needs both ends of a drag. Without the release it would not learn that the finger
    // has left the area.
    const Part view = LookArea()
                          .Add<ui::PressEvents>([&orbit](ui::PressEvents& events) {
                              events.Pressed.Add(orbit, &game::TankCamera::OnPoiterDown);
                          })
                          .Add<game::ButtonOnUp>([&orbit](game::ButtonOnUp& release) {
                              release.OnUpEvents.Add(orbit, &game::TankCamera::OnPointerUp);
                          });
    game::TankGunController& gun = *tank.gunControl;
    return Part{"TankControls", {view, Stock(gun), PadCluster({RefillPad(gun), FirePad(gun).Bind(gun.buttonFire)})}};
}

Part HelicopterControls(game::HelicopterComponent& helicopter) {
    game::ControlPanel& panel = *helicopter.controlPanel;
    // Press and release must name the same index, or the panel would see one button go down and
    // another come up. Index 0 is up and index 1 is down.
    const auto lift = [&](const Pad& pad, int index) {
        return HeldPad(pad, {panel, [&panel, index] { panel.ButtonDown(index); }},
                       {panel, [&panel, index] { panel.ButtonRelease(index); }});
    };
    game::HelicopterController& controller = *helicopter.controller;
    // The look area turns nothing here, but keeps the mouse captured.
    return Part{
        "HelicopterControls",
        {LookArea(), Stock(controller),
         PadCluster({RefillPad(controller), lift({"Down", icons::kDown, keys::kLessLift, {270.f, 80.f}, 88.f}, 1),
                     lift({"Up", icons::kUp, keys::kMoreLift, {260.f, 195.f}, 88.f}, 0), FirePad(controller)})}};
}

// Both carriers must exist before this call, since each dialog binds itself to its own carrier and
// prints that carrier's count.
Part MissileOffers(game::TankComponent& tank, game::HelicopterComponent& helicopter) {
    return Part{"MissileOffers",
                {Offer(*tank.gunControl, "More shells"), Offer(*helicopter.controller, "More missiles")}};
}

}  // namespace content::screens
