#include "game/camera_input/input/input_wrapper.h"

#include "engine/input/desktop_axes.h"

namespace KavoGame::Character::Input::InputWrapper {

using namespace engine;

float GetAxis(Symbol name) {
    return desktop_axes::Value(name);
}

bool GetButton(Symbol name) {
    return desktop_axes::IsHeld(name);
}

bool GetButtonDown(Symbol name) {
    return desktop_axes::WasPressed(name);
}

bool GetButtonUp(Symbol name) {
    return desktop_axes::WasReleased(name);
}

float GetZoom(Symbol) {
    return 0.f;
}

float GetRotation(Symbol) {
    return 0.f;
}

Vec2 GetPan(Symbol) {
    return {};
}

}  // namespace KavoGame::Character::Input::InputWrapper
