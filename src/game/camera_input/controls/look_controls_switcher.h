#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace game {

class ButtonHandler;
class JoyPad;
class TouchPad;

/// Hands looking over from the look area to the aim button's joypad while that button is held, so that one thumb can
/// both fire and aim.
class LookControlsSwitcher final : public engine::Component, public engine::ui::PressHandler {
public:
    /// When not authored: the first under this object's parent.
    engine::Ref<game::TouchPad> TouchPad;
    /// When not authored: those on this object.
    engine::Ref<game::JoyPad> JoyPad;
    engine::Ref<game::ButtonHandler> ButtonHandler;
    std::vector<engine::Symbol> InputButtons{"Aim", "Fire"};

    void OnPointerDown(const engine::ui::Pointer& pointer) override;
    void OnPointerUp(const engine::ui::Pointer&) override { HandBack(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { HandBack(); }

    void HandBack();
};

}  // namespace game
