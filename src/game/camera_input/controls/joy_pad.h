#pragma once

#include <optional>

#include "engine/ui/pointer.h"
#include "game/camera_input/controls/pad_parts.h"

namespace game {

/// A look area and a stick in one: a moving finger looks around, and one that rests off the middle keeps turning. The
/// parent of its knob and ring must have its pivot at the bottom right of the screen.
class JoyPad final : public FloatingStick, public engine::ui::PressHandler {
public:
    /// The camera reads its axes in the same frame.
    static constexpr engine::Order kOrder = engine::Order::Early;

    AxisOption AxesToUse = AxisOption::Both;
    engine::Symbol HorizontalAxisName = "Horizontal";
    engine::Symbol VerticalAxisName = "Vertical";
    bool UsePad = true;
    ControlStyle PadControlStyle = ControlStyle::Swipe;
    bool UseJoy = true;
    float JoySensitivity = 1.f;
    /// The stick's dead zone, as a share of its range.
    float JoySensitivityLimit = 0.f;
    /// Scales both kinds of value.
    float Multipler = 1.f;

    void OnPointerDown(const engine::ui::Pointer& pointer) override;
    void OnPointerUp(const engine::ui::Pointer&) override { LetGo(); }
    void ResetJoypadPosition() { ReturnToRest(); }
    /// Takes the knob's place at rest as the middle of the pad, the first time.
    void Calibrate();

private:
    void OnEnable() override {
        axes.Register(AxesToUse, HorizontalAxisName, VerticalAxisName);
        tracker.MeasureScreen();
    }
    void OnStart() override { Calibrate(); }
    void OnFrame() override;
    void OnDisable() override;

    void LetGo();
    void PullRing(engine::Vec2 thumbOffset);
    engine::Vec2 StickValue(engine::Vec2 thumbOffset) const;

    FingerTracker tracker;
    std::optional<int> finger;
    bool calibrated = false;
};

}  // namespace game
