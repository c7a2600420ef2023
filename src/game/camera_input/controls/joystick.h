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

/// The stick for moving and driving: knob and ring jump under the finger, which must share a parent. It answers in
/// steps, and has its axes while it is enabled.
class Joystick final : public engine::Component, public engine::ui::PressHandler, public engine::ui::DragHandler {
public:
    /// How far the knob travels, in points.
    int MovementRange = 100;
    engine::Ref<engine::Object> Thumb;
    engine::Ref<engine::Object> Base;
    AxisOption axesToUse = AxisOption::Both;
    engine::Symbol horizontalAxisName = "Horizontal";
    engine::Symbol verticalAxisName = "Vertical";
    static inline bool Once = false;  // read by nothing

    void OnPointerDown(const engine::ui::Pointer& pointer) override;
    void OnDrag(const engine::ui::Pointer& pointer) override;
    void OnDragEnd(const engine::ui::Pointer&) override { LetGo(); }
    void OnPointerUp(const engine::ui::Pointer&) override { LetGo(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void LetGo();
    void Write(engine::Vec2 value);

    engine::Vec3 startPos;  // of the knob, on the screen, where knob and ring rest
    bool useX = false;
    bool useY = false;
    engine::VirtualAxis horizontalVirtualAxis;
    engine::VirtualAxis verticalVirtualAxis;
    engine::Ref<engine::Object> _thumbTransform;
    engine::Ref<engine::Object> _baseTransform;
    engine::Ref<engine::ui::Box> thumbRectTransform;
    engine::Ref<engine::ui::Box> baseRectTransform;
    engine::Vec3 thumbStartPosition;  // anchored, as authored
    engine::Vec3 baseStartPosition;
};

}  // namespace game
