#pragma once

#include "game/camera_input/input/game_input.h"

// The presets that go with the camera's other modes. They read keys and mouse or, on a device, the kit's touch
// controls.
namespace KavoGame::Character::Input {

/// Which movement of the mouse rotates, and which way.
enum class MousePanRotDirection { Horizontal_R = 1, Horizontal_L = -1, Vertical_U = 2, Vertical_D = -2 };
enum class MoveMethod { Waypoint, Stick };

class KitInput : public GameInput {
protected:
    static bool OnDevice();
    /// These write only a value that is not zero (for a vector: whose squared length is not), and say whether it was.
    static bool OfferPan(InputArray& inputs, engine::Vec2 pixel);
    static bool OfferZoom(InputArray& inputs, float amount);
    static bool OfferRotation(InputArray& inputs, engine::Vec2 turn);

    void UpdateMove(InputArray& inputs, engine::Vec2 stick);
    void FeedMouseFilter();
    void AdvanceDoubleClickTimer();
    /// True on the second press of the middle button.
    bool TrackDoubleClick();
};

class FPSInput final : public KitInput {
public:
    bool AlwaysAim = false;

    InputPreset PresetType() const override { return InputPreset::FPS; }
    void UpdateInput(InputArray& inputs) override;
};

class OrbitInput final : public KitInput {
public:
    InputPreset PresetType() const override { return InputPreset::Orbit; }
    void UpdateInput(InputArray& inputs) override;

private:
    static void ReadTouch(InputArray& inputs);
};

/// What the two presets for a view from above share.
class OverheadInput : public KitInput {
public:
    MousePanRotDirection MouseRotateDirection = MousePanRotDirection::Horizontal_R;

protected:
    /// With `gestures` off, a pinch and a twist are left out.
    void UpdateView(InputArray& inputs, bool gestures);
    static void PickWaypoint(InputArray& inputs);
};

class RPGInput final : public OverheadInput {
public:
    MoveMethod MoveOption = MoveMethod::Waypoint;

    InputPreset PresetType() const override { return InputPreset::RPG; }
    void UpdateInput(InputArray& inputs) override;
};

class RTSInput final : public OverheadInput {
public:
    InputPreset PresetType() const override { return InputPreset::RTS; }
    void UpdateInput(InputArray& inputs) override;

private:
    void DragWithMouse(InputArray& inputs, engine::Vec2 pointer);

    float panTimeout = 0.f;  // seconds that the pan button has been held
};

}  // namespace KavoGame::Character::Input

namespace KavoGame::Character::Examples {

/// Shows how to drive the slots through `CustomInput`. It clears them all each frame, so it suits no other preset.
class TestCustomInput final : public engine::Component {
    void OnFrame() override;
};

}  // namespace KavoGame::Character::Examples
