#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/camera_input/input/filters.h"
#include "game/camera_input/input/input_slots.h"

namespace KavoGame::Character::Input {

/// A preset: one way to turn the devices into input slots. It sits on the input manager's object.
class GameInput : public engine::Component {
public:
    virtual InputPreset PresetType() const = 0;
    virtual void UpdateInput(InputArray& inputs) = 0;

    /// Whether the slots are cleared before each of its frames.
    bool ResetInputArray = false;

    /// The nearest solid point of the world under a pixel. Nothing when the ray meets nothing at all, and the origin
    /// when it meets only what is not solid.
    static std::optional<engine::Vec3> FindWaypointPosition(engine::Vec2 screenPos);

protected:
    void OnCreate() override { ResetInputArray = true; }

    /// A slot that is not enabled stays as it is.
    static void SetInput(InputArray& inputs, InputType type, InputValue value);

    InputFilter mouseFilter{10, 0.5f};
    InputFilter padFilter{10, 0.6f};
    float doubleClickTimeout = 0.f;
};

/// The game's preset. It reads the controls on the screen, which keys and mouse work too.
class ThirdPersonInput final : public GameInput {
public:
    // The names that it reads, through `Controls`.
    static constexpr engine::Symbol Horizontal_R = "Horizontal_R";
    static constexpr engine::Symbol Vertical_R = "Vertical_R";
    static constexpr engine::Symbol Mouse_X = "Mouse X";
    static constexpr engine::Symbol Mouse_Y = "Mouse Y";
    static constexpr engine::Symbol Reset = "Reset";
    static constexpr engine::Symbol Horizontal = "Horizontal";
    static constexpr engine::Symbol Vertical = "Vertical";
    static constexpr engine::Symbol Aim = "Aim";
    static constexpr engine::Symbol Fire = "Fire";
    static constexpr engine::Symbol Crouch = "Crouch";
    static constexpr engine::Symbol Walk = "Walk";
    static constexpr engine::Symbol Jump = "Jump";
    static constexpr engine::Symbol Sprint = "Sprint";
    static constexpr engine::Symbol Jab = "Jab";
    static constexpr engine::Symbol Cross = "Cross";
    static constexpr engine::Symbol ShootRope = "ShootRope";

    InputPreset PresetType() const override { return InputPreset::ThirdPerson; }
    void UpdateInput(InputArray& inputs) override;

private:
    engine::Vec2 vector;  // the look stick, as last read
};

/// For a component that drives the slots itself. A value stays until it is replaced, even in a slot that is disabled.
class CustomInput final : public GameInput {
public:
    InputPreset PresetType() const override { return InputPreset::Custom; }
    void UpdateInput(InputArray&) override {}

    void OnPan(engine::Vec2 pan) { Push(InputType::Pan, pan); }
    void OnZoom(float zoom) { Push(InputType::Zoom, zoom); }
    void OnRotate(engine::Vec2 rotation) { Push(InputType::Rotate, rotation); }
    void OnMove(engine::Vec2 move) { Push(InputType::Move, move); }
    void OnAim(bool status) { Push(InputType::Aim, status); }
    void OnFire(bool status) { Push(InputType::Fire, status); }
    void OnCrouch(bool status) { Push(InputType::Crouch, status); }
    void OnWalk(bool status) { Push(InputType::Walk, status); }
    void OnSprint(bool status) { Push(InputType::Sprint, status); }
    void OnJump(bool status) { Push(InputType::Jump, status); }
    void OnDie(bool status) { Push(InputType::Die, status); }
    /// Takes the point under the mouse, not the one that it is given.
    void OnWaypoint(engine::Vec3);

private:
    void OnCreate() override { ResetInputArray = false; }

    static void Push(InputType type, InputValue value);
};

}  // namespace KavoGame::Character::Input
