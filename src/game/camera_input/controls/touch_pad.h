#pragma once

#include <optional>

#include "engine/ui/pointer.h"
#include "game/camera_input/controls/pad_parts.h"

namespace game {

/// The look area: a finger that moves on it turns the camera.
class TouchPad final : public engine::Component, public engine::ui::PressHandler {
public:
    /// The camera reads its axes in the same frame.
    static constexpr engine::Order kOrder = engine::Order::Early;

    AxisOption AxesToUse = AxisOption::Both;
    float Sensitivity = 1.f;
    ControlStyle ControlType = ControlStyle::Look;
    engine::Symbol HorizontalAxisName = "Horizontal";
    engine::Symbol VerticalAxisName = "Vertical";

    void OnPointerDown(const engine::ui::Pointer& pointer) override;
    void OnPointerUp(const engine::ui::Pointer&) override { LetGo(); }

private:
    void OnCreate() override {
        TakeAxes();
        tracker.MeasureScreen();
    }
    // Without it, a joypad that fed the same names while aiming would leave the look area dead once aiming ends.
    void OnEnable() override { TakeAxes(); }
    void OnFrame() override;
    // Without it, a look finger lifted while aiming would let the next finger under its number turn the camera.
    void OnDisable() override { LetGo(); }

    void TakeAxes() { axes.Register(AxesToUse, HorizontalAxisName, VerticalAxisName); }
    void LetGo();

    PadAxes axes;
    FingerTracker tracker;
    std::optional<int> finger;
    engine::Vec2 lastInput;
};

}  // namespace game
