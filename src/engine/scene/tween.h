#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/math/easing.h"
#include "engine/scene/object.h"

// Tweens change a value over game time, after the routines of each frame. A later tween of the same value takes over
// from an earlier one, whose completion is then never called. A tween ends with its target, but runs on while that is
// inactive.
namespace engine::tween {

struct Options {
    float seconds = 1.f;
    Ease ease = Ease::OutQuad;
    /// The start value is read when the delay is over.
    float delay = 0.f;
    Delegate<> onDone;
};

void Move(Object& object, Vec3 worldPosition, Options options);
void Rotate(Object& object, Quat worldRotation, Options options);
void Scale(Object& object, Vec3 localScale, Options options);
/// Tweens any number of a component; `property` names it. `write` may capture the component by reference.
void Value(Component& target, Symbol property, float from, float to, std::function<void(float)> write, Options options);

/// Stops the tweens of an object or a component where they are.
void StopAll(Referable& target);

}  // namespace engine::tween
