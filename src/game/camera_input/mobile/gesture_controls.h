#pragma once

#include <limits>

#include "game/camera_input/mobile/base_control.h"

namespace KavoGame::Character::Input::Mobile {

/// An area for a gesture of up to two fingers.
class GestureControl : public BaseControl {
public:
    float Sensitivity = 1.f;

    void Init(const TouchProcessor& processor) override;

protected:
    void Describe(Fields& fields) override;
    void LetGo();
    /// Takes fingers that came down in its area, and is active once it has two. True when it took the second now.
    bool ClaimBoth();
    bool BothValid() const;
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
    void Draw() const override { DrawArea("Zoom area"); }

private:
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
    void Draw() const override { DrawArea("Rotate area"); }

private:
    void DetectTouches() override;

    static constexpr float kUnset = std::numeric_limits<float>::max();

    engine::Vec3 lastVector{kUnset, 0.f, 0.f};  // from the first finger to the second, a frame ago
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
    void Draw() const override { DrawArea("Pan area"); }

private:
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
