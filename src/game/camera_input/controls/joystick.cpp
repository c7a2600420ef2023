/*
 * Turns a drag into stepped values for up to two virtual axes. A press only places knob and ring
 * under the finger; values come from OnDrag, which measures the knob against the ring and passes
 * each axis through Quantize. The end of the drag, the release and disabling all go through LetGo,
 * which restores the rest position and writes zeros.
 */
#include "game/camera_input/controls/joystick.h"

#include "engine/scene/object.h"
#include "engine/ui/box.h"

namespace game {

using namespace engine;

namespace {

/// The steps are lopsided: left and back need a longer push than right and forward, and have more steps.
float Quantize(float deflection) {
    // Limits must rise, because the first one above the deflection wins: -0.9 gives -0.75, 0.6
    // gives 0.25, and exactly -0.70 gives 0.
    constexpr std::pair<float, float> kValueBelow[] = {
        {-0.94f, -1.f}, {-0.82f, -0.75f}, {-0.70f, -0.5f}, {0.58f, 0.f}, {0.70f, 0.25f}};
    for (const auto& [limit, value] : kValueBelow) {
        if (deflection < limit) return value;
    }
    return 1.f;
}

}  // namespace

void Joystick::OnCreate() {
    _thumbTransform = Thumb;
    _baseTransform = Base;
    thumbRectTransform = ui::Box::Of(*Thumb);
    baseRectTransform = ui::Box::Of(*Base);
    thumbStartPosition = {thumbRectTransform->Offset(), 0.f};
    baseStartPosition = {baseRectTransform->Offset(), 0.f};
}

void Joystick::OnStart() {
    // The knob's place serves for both parts: LetGo moves the ring here too.
    startPos = _thumbTransform->Position();
}

void Joystick::OnEnable() {
    useX = FeedsHorizontal(axesToUse);
    useY = FeedsVertical(axesToUse);
    if (useX) horizontalVirtualAxis.Register(horizontalAxisName);
    if (useY) verticalVirtualAxis.Register(verticalAxisName);
    thumbRectTransform->SetOffset(Vec2{thumbStartPosition});
    baseRectTransform->SetOffset(Vec2{baseStartPosition});
}

void Joystick::OnDisable() {
    // Zeros have to be written before the axes are unregistered.
    LetGo();
    horizontalVirtualAxis.Unregister();
    verticalVirtualAxis.Unregister();
}

void Joystick::OnPointerDown(const ui::Pointer& pointer) {
    _thumbTransform->SetPosition({pointer.position, 0.f});
    _baseTransform->SetPosition({pointer.position, 0.f});
}

void Joystick::OnDrag(const ui::Pointer& pointer) {
    const Vec3 ring = _baseTransform->Position();
    _thumbTransform->SetPosition({useX ? pointer.position.x : ring.x, useY ? pointer.position.y : ring.y, 0.f});
    // Positions are set on the screen but compared in the parent's space, where MovementRange
    // applies.
    const Vec3 offset = _thumbTransform->LocalPosition() - _baseTransform->LocalPosition();
    const float range = static_cast<float>(MovementRange);

    // The knob is drawn within a circle, but each axis reaches its full value on a diagonal too.
    _thumbTransform->SetLocalPosition(_baseTransform->LocalPosition() + ClampLength(offset, range));
    // At an offset of (80, 80) and a range of 100 the knob is drawn at about (71, 71), yet both
    // axes read 0.8, which Quantize turns into 1.
    const Vec2 reach = glm::clamp(Vec2{offset}, -range, range);
    Write({Quantize(reach.x / range), Quantize(reach.y / range)});
}

void Joystick::LetGo() {
    _thumbTransform->SetPosition(startPos);
    _baseTransform->SetPosition(startPos);
    Write({});
}

void Joystick::Write(Vec2 value) {
    if (useX) horizontalVirtualAxis.SetValue(value.x);
    if (useY) verticalVirtualAxis.SetValue(value.y);
}

}  // namespace game
