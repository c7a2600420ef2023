/*
 * Switches the sticks, pads and buttons of each panel on and off. OnOpen and OnClose come from
 * outside and reach the virtual SwitchControls, which each kind of panel fills in for its own
 * controls.
 */
#include "game/camera_input/controls/control_panels.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "game/camera_input/controls/buttons.h"
#include "game/camera_input/controls/joy_pad.h"
#include "game/camera_input/controls/joystick.h"
#include "game/camera_input/controls/touch_pad.h"

namespace KavoGame::GlobalComponent {

using namespace engine;
using namespace game;

Ref<Animator> ControlPanel::GetPanelAnimator() {
    if (!panelAnimator) panelAnimator = Self().Get<Animator>();
    return panelAnimator;
}

void CharacterControlPanel::SwitchControls(bool on) {
    // AimJoystick is left out, so opening the panel does not turn it on.
    RotatePad->SetEnabled(on);
    MoveJoystick->SetEnabled(on);
}

void CarControlPanel::SwitchControls(bool on) {
    // Inactive objects are searched too, so controls hidden at the time are still switched.
    for (const Ref<Joystick>& stick : Self().GetAllInChildren<Joystick>(Search::InactiveToo)) stick->SetEnabled(on);
    for (const Ref<JoyPad>& pad : Self().GetAllInChildren<JoyPad>(Search::InactiveToo)) pad->SetEnabled(on);
}

void PedalControlPanel::SwitchControls(bool on) {
    for (const Ref<Joystick>& stick : Joysticks) stick->SetEnabled(on);
    ButtonManager->SetEnabled(on);
}

void PedalControlPanel::OnOpen() {
    // The base call turns the sticks on at once; only the button for getting out waits.
    ControlPanel::OnOpen();
    CallAfter("DefferedGetOutButtonActivate", GetInAnimationLength, [this] { DefferedGetOutButtonActivate(); });
}

void PedalControlPanel::OnClose() {
    ControlPanel::OnClose();
    GetOutButton->SetActive(false);
}

void PedalControlPanel::DefferedGetOutButtonActivate() {
    GetOutButton->SetActive(true);
}

TankControlPanel& TankControlPanel::Instance() {
    if (!instance) throw std::runtime_error("TankControlPanel is not initialized");
    return *instance;
}

}  // namespace KavoGame::GlobalComponent
