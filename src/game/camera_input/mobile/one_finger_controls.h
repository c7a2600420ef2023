#pragma once

#include "game/camera_input/input/filters.h"
#include "game/camera_input/mobile/base_control.h"

namespace KavoGame::Character::Input::Mobile {

class Button final : public BaseControl {
public:
    enum class ButtonState { Pressed, Begin, End, None };

    /// Each press flips it. A toggle never gives its input group back.
    bool Toggle = false;
    /// Unless this is set, a press that lasts longer than `HoldTimeout` seconds does not report its end.
    bool HoldDrag = false;
    float HoldTimeout = 0.3f;
    /// Moving the finger cancels the press.
    bool InvalidateOnDrag = false;
    ControlTexture TextureDefault;
    ControlTexture TexturePressed;

    ButtonState State = ButtonState::None;
    bool IsPressed() const { return pressed; }

    ControlType Type() const override { return ControlType::Button; }
    void Init(const TouchProcessor& processor) override;
    void GameUpdate() override { DetectTouches(); }
    void Draw() override;

private:
    void Describe(Fields& fields) override;
    void DetectTouches() override;

    /// True when the press is over.
    bool Follow(const SimTouch& touch);
    void EndPress();

    engine::Rect rect;
    bool pressed = false;
    engine::Vec2 startTouch;  // where the press came down
};

/// Floats wherever a finger comes down on its side. Its value grows with the square of the drag.
class Stick final : public BaseControl {
public:
    /// Pixels across the ring and the knob.
    float CircleSize = 160.f;
    float HitSize = 32.f;
    ControlTexture MoveControlsCircle;
    ControlTexture MoveControlsHit;
    /// Below 1, a drag is bent towards straight up by this share of its angle.
    float Sensitivity = 1.f;

    ControlType Type() const override { return ControlType::Stick; }
    void GameUpdate() override;
    void Draw() override;
    engine::Vec2 GetInputAxis() const override { return input; }

private:
    void Describe(Fields& fields) override;

    engine::Rect rect;     // read by nothing: it takes its finger by side
    bool pressed = false;  // read by nothing
    engine::Vec2 input;
};

/// An unseen area on its side, which gives the smoothed movement of a finger.
class CameraPanel final : public BaseControl {
public:
    engine::Vec2 Sensitivity{0.5f, 0.5f};

    ControlType Type() const override { return ControlType::CameraPanel; }
    void Init(const TouchProcessor& processor) override;
    void GameUpdate() override;
    void Draw() override {}
    engine::Vec2 GetInputAxis() const override { return input; }

private:
    static constexpr int kFilterSamples = 10;
    static constexpr float kFilterCoefficient = 0.5f;

    void Describe(Fields& fields) override;

    engine::Rect rect;  // read by nothing: it takes its finger by side
    InputFilter cameraFilter{kFilterSamples, kFilterCoefficient};
    engine::Vec2 input;
};

}  // namespace KavoGame::Character::Input::Mobile
