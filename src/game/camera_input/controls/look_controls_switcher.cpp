/*
 * Switches between two look controls as a button is pressed and released. A press disables the
 * touch pad, enables the joypad and passes the pointer on to it; HandBack reverses this on release
 * and also on disable, so that looking does not stay with the joypad.
 */
#include "game/camera_input/controls/look_controls_switcher.h"

#include "engine/base/log.h"
#include "game/camera_input/controls/buttons.h"
#include "game/camera_input/controls/joy_pad.h"
#include "game/camera_input/controls/touch_pad.h"

namespace game {

using namespace engine;

void LookControlsSwitcher::OnCreate() {
    // An authored reference wins over the found one. A failed lookup is logged and disables this
    // component, but the remaining lookups still run and log their own failures.
    const auto resolve = [this](auto& reference, auto found, std::string_view complaint) {
        if (!reference) reference = found;
        if (reference) return;
        log::Error("{}", complaint);
        SetEnabled(false);
    };
    resolve(TouchPad, Self().Parent()->GetInChildren<game::TouchPad>(), "Can't find TouchPad");
    resolve(JoyPad, Self().Get<game::JoyPad>(), "Can't find JoyPad");
    resolve(ButtonHandler, Self().Get<game::ButtonHandler>(), "Can't find ButtonHandler");
}

void LookControlsSwitcher::OnEnable() {
    JoyPad->ResetJoypadPosition();
}

void LookControlsSwitcher::OnStart() {
    JoyPad->FirstRun();
}

void LookControlsSwitcher::OnPointerDown(const ui::Pointer& pointer) {
    TouchPad->SetEnabled(false);
    JoyPad->SetEnabled(true);
    JoyPad->OnPointerDown(pointer);
}

void LookControlsSwitcher::HandBack() {
    JoyPad->SetEnabled(false);
    TouchPad->SetEnabled(true);
    JoyPad->OnPointerUp({});
}

}  // namespace game
