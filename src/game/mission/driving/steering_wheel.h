#pragma once

#include "engine/input/virtual_input.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace game {

/// A steering wheel on the screen. It comes to the finger, and returns to the middle when it is let go. Its axis is
/// positive anticlockwise.
class Wheel final : public engine::Component, public engine::ui::PressHandler, public engine::ui::DragHandler {
public:
    /// Not read.
    float MovementRange = 100.f;
    engine::Ref<engine::Object> WheelImage;
    /// Degrees to full lock.
    float MaxMinRotationAngle = 540.f;
    /// How fast it returns.
    float WheelMoveSmoothness = 1.f;
    engine::Symbol horizontalAxisName = "Horizontal";

    void OnPointerDown(const engine::ui::Pointer& pointer) override;
    void OnDrag(const engine::ui::Pointer& pointer) override;
    void OnPointerUp(const engine::ui::Pointer&) override { LetGo(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnStep() override;

    void LetGo();
    void TurnTo(float degrees);

    engine::VirtualAxis horizontalVirtualAxis;
    engine::Ref<engine::Object> wheelTransform;
    engine::Vec2 _startPos;       // its place at rest when last let go, in pixels
    engine::Vec2 _wheelStartPos;  // the same, in its box's terms
    engine::Vec2 _tempWheelPos;   // its middle while it is held, in pixels
    float _wheelRadius = 0.f;     // in pixels
    bool _isSteering = false;
    float _currWheelAngle = 0.f;
    float _angleOld = 0.f;
    float _angleNew = 0.f;
};

}  // namespace game
