/*
 * Turns a finger's circling on a wheel into an axis value. A press moves the wheel so that its rim
 * meets the finger, drags add up small changes of angle about the new middle, and TurnTo clamps
 * the sum and writes the axis. After release, OnStep unwinds the angle through the same TurnTo.
 */
#include "game/mission/driving/steering_wheel.h"

#include "engine/scene/time.h"
#include "engine/ui/box.h"

namespace game {

using namespace engine;

namespace {

/// In -90..90, so it leaps by a half turn straight up and straight down.
float SlopeAngle(Vec2 direction) {
    return direction.x == 0.f ? 90.f : Degrees(std::atan(direction.y / direction.x));
}

}  // namespace

void Wheel::OnEnable() {
    horizontalVirtualAxis.Register(horizontalAxisName);
    _isSteering = false;
}

void Wheel::OnStart() {
    wheelTransform = WheelImage;
    _startPos = Vec2{wheelTransform->Position()};
    _wheelStartPos = ui::Box::Of(*wheelTransform).Offset();
    _wheelRadius = ui::Box::Of(*wheelTransform).Size().y / 2.f * wheelTransform->Scale().y;
}

void Wheel::OnDisable() {
    horizontalVirtualAxis.Unregister();
}

void Wheel::OnPointerDown(const ui::Pointer& pointer) {
    const Vec2 spoke = Normalized(pointer.position - _startPos);
    // Pressed 100 pixels right of rest with a radius of 80, the middle moves 20 pixels right.
    _tempWheelPos = pointer.position - spoke * _wheelRadius;
    wheelTransform->SetPosition({_tempWheelPos, 0.f});
    OnDrag(pointer);
}

void Wheel::OnDrag(const ui::Pointer& pointer) {
    const float angle = SlopeAngle(Normalized(pointer.position - _tempWheelPos));
    if (!_isSteering) {
        // The first reading is only a baseline, so the press itself turns nothing.
        _angleOld = _angleNew = angle;
        _isSteering = true;
    }
    _angleOld = std::exchange(_angleNew, angle);
    const float step = angle - _angleOld;
    // From 88 to -88 the step is -176: the slope has wrapped, so it counts as no turn.
    TurnTo(_currWheelAngle + (std::abs(step) > 90.f ? 0.f : step));
}

void Wheel::LetGo() {
    if (std::exchange(_isSteering, false)) ui::Box::Of(*wheelTransform).SetOffset(_wheelStartPos);
}

void Wheel::OnStep() {
    if (!_isSteering && _currWheelAngle != 0.f) {
        TurnTo(Lerp(_currWheelAngle, 0.f, WheelMoveSmoothness * time::Delta()));
    }
    wheelTransform->SetLocalRotation(Euler(0.f, 0.f, _currWheelAngle));
}

void Wheel::TurnTo(float degrees) {
    _currWheelAngle = Clamp(degrees, -MaxMinRotationAngle, MaxMinRotationAngle);
    horizontalVirtualAxis.SetValue(_currWheelAngle / MaxMinRotationAngle);
}

}  // namespace game
