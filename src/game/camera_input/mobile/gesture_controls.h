#pragma once

#include <limits>
#include <string_view>

#include "game/camera_input/mobile/base_control.h"

namespace KavoGame::Character::Input::Mobile {

/// An area for a gesture of up to two fingers.
class GestureControl : public BaseControl {
public:
    float Sensitivity = 1.f;

    void Init(const TouchProcessor& processor) override;
    void Draw() override;

protected:
    /// What its box on the debug GUI says.
    virtual std::string_view Label() const = 0;
    void Describe(Fields& fields) override;
    void LetGo();
    /// Takes fingers that came down in its area, and is active once it has two. True when it took the second now.
    bool ClaimBoth();
    bool BothValid() const;
    bool StartedInside(int touchIndex) const { return BaseControl::StartedInside(touchIndex, rect); }

    engine::Rect rect;
    /// From the first finger to the second.
    engine::Vec2 Span() const { return TouchAt(TouchIndexAux).Position - TouchAt(TouchIndex).Position; }
};

/// A pinch.
class Zoom final : public GestureControl {
public:
    bool ReverseZoom = false;
    /// Positive while the fingers close.
    float ZoomDelta = 0.f;

    ControlType Type() const override { return ControlType::Zoom; }
    void Init(const TouchProcessor& processor) override;
    void GameUpdate() override { DetectTouches(); }

private:
    std::string_view Label() const override { return "Zoom area"; }
    void Describe(Fields& fields) override;
    void DetectTouches() override;

    float lastDistance = 0.f;
};

/// A twist.
class Rotate final : public GestureControl {
public:
    /// Follows how fast the fingers turn, anticlockwise. It leaps once as they pass the leftward direction.
    float RotateAngle = 0.f;

    ControlType Type() const override { return ControlType::Rotate; }
    void Init(const TouchProcessor& processor) override;
    void GameUpdate() override { DetectTouches(); }

private:
    std::string_view Label() const override { return "Rotate area"; }
    void DetectTouches() override;

    static constexpr float kUnset = std::numeric_limits<float>::max();

    engine::Vec3 lastVector;  // from the first finger to the second, a frame ago
};

/// A drag of one finger, or of two that move the same way.
class Pan final : public GestureControl {
public:
    /// It reports a pan once it is this sure that it is one.
    static constexpr int kSure = 4;

    bool DoublePan = true;
    engine::Vec2 PanPosition;

    ControlType Type() const override { return ControlType::Pan; }
    void GameUpdate() override;

private:
    std::string_view Label() const override { return "Pan area"; }
    void Describe(Fields& fields) override;
    void DetectTouches() override;

    void FollowFingers();
    void WeighTwoFingers();
    void StartOver();

    float negTimeout = 0.f;  // seconds without a pan, after the fingers moved apart
    engine::Vec2 offset;     // lets the second finger carry on from where the first lifted
    engine::Vec2 start0;
    engine::Vec2 start1;
};

}  // namespace KavoGame::Character::Input::Mobile
