#pragma once

#include "engine/input/virtual_input.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine::ui {
class Button;
}

namespace game {

/// Holds a named button for as long as a finger is on its object.
class ButtonHandler final : public engine::Component, public engine::ui::PressHandler {
public:
    explicit ButtonHandler(engine::Symbol buttonName) : Name(buttonName) {}

    engine::Symbol Name;

    void OnPointerDown(const engine::ui::Pointer&) override { button.Press(Name); }
    void OnPointerUp(const engine::ui::Pointer&) override { button.Release(); }

private:
    void OnDisable() override { button.Release(); }

    engine::VirtualButton button;
};

/// Owns a named axis while it is enabled, for buttons on the screen to set: two pedals, for one.
class ControlButtonManager final : public engine::Component {
public:
    engine::Symbol AxisName = "Vertical";

    void SetAxis(float value) { VirtualAxis.SetValue(value); }

private:
    void OnEnable() override { VirtualAxis.Register(AxisName); }
    void OnDisable() override { VirtualAxis.Unregister(); }

    engine::VirtualAxis VirtualAxis;
};

}  // namespace game

namespace KavoGame::GlobalComponent {

/// Clicks the button on its object whenever a named button is pressed.
class InputButton final : public engine::Component {
public:
    engine::Symbol InputButtonName;

private:
    void OnFrame() override;

    engine::Ref<engine::ui::Button> button;  // on this object, looked up once
};

}  // namespace KavoGame::GlobalComponent
