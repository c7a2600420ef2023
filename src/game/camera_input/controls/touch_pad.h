#pragma once

#include <optional>

#include "engine/input/virtual_input.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/camera_input/controls/pad_parts.h"

namespace game {

/// The look area: a finger that moves on it turns the camera. It writes both its axes, whichever it registered.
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
    void OnCreate() override;
    // Without it, a joypad that fed the same names while aiming would leave the look area dead once aiming ends.
    void OnEnable() override { RegisterAxes(); }
    void OnFrame() override;
    // Without it, a look finger lifted while aiming would let the next finger under its number turn the camera.
    void OnDisable() override { LetGo(); }

    void RegisterAxes();
    void LetGo();
    void Write(engine::Vec3 value);

    bool useX = false;
    bool useY = false;
    engine::VirtualAxis horizontalVirtualAxis;
    engine::VirtualAxis verticalVirtualAxis;
    bool dragging = false;
    std::optional<engine::ui::Pointer> pointerData;
    engine::Vec3 onDownPosition;
    engine::Vec3 previousTouchPos;
    engine::Vec3 pointerDelta;
    float maxScreenSide = 0.f;  // pixels
    engine::Vec3 lastInput;
};

}  // namespace game
