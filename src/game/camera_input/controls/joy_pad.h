#pragma once

#include "engine/input/virtual_input.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/camera_input/controls/pad_parts.h"

namespace engine::ui {
class Box;
}

namespace game {

/// A look area and a stick in one: a moving finger looks around, and one that rests off the middle keeps turning. Its
/// knob and ring share a parent, whose pivot is at the bottom right of the screen.
class JoyPad final : public engine::Component, public engine::ui::PressHandler {
public:
    /// The camera reads its axes in the same frame.
    static constexpr engine::Order kOrder = engine::Order::Early;

    /// How far the knob travels, in points.
    int MovementRange = 100;
    engine::Ref<engine::Object> Thumb;
    engine::Ref<engine::Object> Base;
    AxisOption AxesToUse = AxisOption::Both;
    engine::Symbol HorizontalAxisName = "Horizontal";
    engine::Symbol VerticalAxisName = "Vertical";
    ControlStyle PadControlStyle = ControlStyle::Swipe;
    bool UseJoy = true;
    float JoySensitivity = 1.f;
    /// The stick's dead zone, as a share of its range.
    float JoySensitivityLimit = 0.f;
    /// Scales both kinds of value.
    float Multipler = 1.f;
    bool UsePad = true;

    void OnPointerDown(const engine::ui::Pointer& pointer) override;
    void OnPointerUp(const engine::ui::Pointer&) override;
    void ResetJoypadPosition();
    /// Takes the knob's place at rest as the middle of the pad, unless it has one.
    void FirstRun();

private:
    void OnCreate() override { TakeTransforms(); }
    void OnEnable() override;
    void OnStart() override { FirstRun(); }
    void OnFrame() override;
    void OnDisable() override;

    void TakeTransforms();
    engine::Vec3 TouchPosition() const;
    engine::Vec3 StickValue(engine::Vec3 thumbOffset) const;
    void Write(engine::Vec3 value);

    engine::Vec3 startPos;  // of the knob, on the screen, where knob and ring rest
    bool useX = false;
    bool useY = false;
    engine::VirtualAxis horizontalVirtualAxis;
    engine::VirtualAxis verticalVirtualAxis;
    engine::Ref<engine::Object> thumbTransform;
    engine::Ref<engine::Object> baseTransform;
    engine::Vec3 onDownPosition;
    engine::Vec3 pointerDelta;
    engine::Vec3 previousTouchPos;
    engine::Ref<engine::ui::Box> thumbRectTransform;
    engine::Ref<engine::ui::Box> baseRectTransform;
    engine::Vec3 thumbStartPosition;  // anchored, as authored
    engine::Vec3 baseStartPosition;
    bool dragging = false;
    int id = -1;                // the finger on it
    float maxScreenSide = 0.f;  // pixels
};

}  // namespace game
