#pragma once

#include "engine/ui/pointer.h"
#include "game/camera_input/controls/pad_parts.h"

namespace game {

/// The stick for moving and driving. It answers in steps, and has its axes while it is enabled.
class Joystick final : public FloatingStick, public engine::ui::PressHandler, public engine::ui::DragHandler {
public:
    AxisOption axesToUse = AxisOption::Both;
    engine::Symbol horizontalAxisName = "Horizontal";
    engine::Symbol verticalAxisName = "Vertical";

    void OnPointerDown(const engine::ui::Pointer& pointer) override { JumpTo(pointer.position); }
    void OnDrag(const engine::ui::Pointer& pointer) override;
    void OnDragEnd(const engine::ui::Pointer&) override { LetGo(); }
    void OnPointerUp(const engine::ui::Pointer&) override { LetGo(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void LetGo();
};

}  // namespace game
