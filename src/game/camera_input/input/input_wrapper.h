#pragma once

#include "engine/base/per_run.h"
#include "engine/math/vector.h"

// The controls as the kit's presets read them, by name.
namespace KavoGame::Character::Input::InputWrapper {

/// Whether the kit's touch controls stand in for keys and mouse. The input manager sets it each frame.
inline engine::PerRun<bool> Mobile;

float GetAxis(engine::Symbol name);
bool GetButton(engine::Symbol name);
/// In this frame.
bool GetButtonDown(engine::Symbol name);
bool GetButtonUp(engine::Symbol name);

/// Gestures, which keys and mouse do not have.
float GetZoom(engine::Symbol name);
float GetRotation(engine::Symbol name);
engine::Vec2 GetPan(engine::Symbol name);

}  // namespace KavoGame::Character::Input::InputWrapper
