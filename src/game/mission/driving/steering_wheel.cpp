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
    TurnTo(0.f);
}

void Wheel::OnDisable() {
    LetGo();
    horizontalVirtualAxis.Unregister();
}

void Wheel::OnPointerDown(const ui::Pointer& pointer) {
    LetGo();
    ui::Box& box = ui::Box::Of(*WheelImage);
    const float _wheelRadius = box.Size().y / 2.f * WheelImage->Scale().y;
    const Vec2 spoke = Normalized(pointer.position - Vec2{WheelImage->Position()});
    _wheelStartPos = box.Offset();
    _tempWheelPos = pointer.position - spoke * _wheelRadius;
    WheelImage->SetPosition({_tempWheelPos, 0.f});
    _angleOld = SlopeAngle(spoke);
    _isSteering = true;
}

void Wheel::OnDrag(const ui::Pointer& pointer) {
    const float _angleNew = SlopeAngle(pointer.position - _tempWheelPos);
    const float step = _angleNew - std::exchange(_angleOld, _angleNew);
    if (_isSteering && std::abs(step) <= 90.f) TurnTo(_currWheelAngle + step);
}

void Wheel::LetGo() {
    if (std::exchange(_isSteering, false)) ui::Box::Of(*WheelImage).SetOffset(_wheelStartPos);
}

void Wheel::OnStep() {
    if (!_isSteering) TurnTo(Lerp(_currWheelAngle, 0.f, WheelMoveSmoothness * time::Delta()));
    WheelImage->SetLocalRotation(Euler(0.f, 0.f, _currWheelAngle));
}

void Wheel::TurnTo(float degrees) {
    _currWheelAngle = Clamp(degrees, -MaxMinRotationAngle, MaxMinRotationAngle);
    horizontalVirtualAxis.SetValue(_currWheelAngle / MaxMinRotationAngle);
}

}  // namespace game
