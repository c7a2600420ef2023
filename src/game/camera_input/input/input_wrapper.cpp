/*
 * Answers each question about a control by its name, from the touch controls or from the desktop
 * axes. The choice is made anew on every call through `Mobile`, so a switch takes effect at once
 * and presets need no second set of names.
 */
#include "game/camera_input/input/input_wrapper.h"

#include "engine/input/desktop_axes.h"
#include "game/camera_input/mobile/mobile_controls.h"

namespace KavoGame::Character::Input::InputWrapper {

using namespace engine;
using Character::Input::Mobile::MobileControls;

float GetAxis(Symbol name) {
    return *Mobile ? MobileControls::Instance().GetAxis(name) : desktop_axes::Value(name);
}

bool GetButton(Symbol name) {
    return *Mobile ? MobileControls::Instance().GetButton(name) : desktop_axes::IsHeld(name);
}

bool GetButtonDown(Symbol name) {
    return *Mobile ? MobileControls::Instance().GetButtonDown(name) : desktop_axes::WasPressed(name);
}

bool GetButtonUp(Symbol name) {
    return *Mobile ? MobileControls::Instance().GetButtonUp(name) : desktop_axes::WasReleased(name);
}

// The zero given without touch controls is a value that `KitInput::OfferZoom` drops, so the slot
// keeps what it had. Rotation and pan work alike.
float GetZoom(Symbol name) {
    return *Mobile ? MobileControls::Instance().GetZoom(name) : 0.f;
}

float GetRotation(Symbol name) {
    return *Mobile ? MobileControls::Instance().GetRotation(name) : 0.f;
}

Vec2 GetPan(Symbol name) {
    return *Mobile ? MobileControls::Instance().GetPan(name) : Vec2{};
}

}  // namespace KavoGame::Character::Input::InputWrapper
