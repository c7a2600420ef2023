#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/vehicle_type.h"

namespace engine {
class Animator;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {
class ControlButtonManager;
class JoyPad;
class Joystick;
class TouchPad;
}  // namespace game

namespace KavoGame::GlobalComponent {

/// The controls on the screen for one way of getting about. Its sticks work only while it is open.
class ControlPanel : public engine::Component {
public:
    virtual Vehicle::VehicleType GetVehicleType() const { return Vehicle::VehicleType::OnFoot; }
    virtual void OnOpen() { SwitchControls(true); }
    virtual void OnClose() { SwitchControls(false); }

    engine::Ref<engine::Animator> GetPanelAnimator();

protected:
    virtual void SwitchControls(bool /*on*/) {}

private:
    engine::Ref<engine::Animator> panelAnimator;  // on this object
};

class CharacterControlPanel final : public ControlPanel {
public:
    /// The aim button switches this one itself.
    engine::Ref<game::JoyPad> AimJoystick;
    engine::Ref<game::TouchPad> RotatePad;
    engine::Ref<game::Joystick> MoveJoystick;

private:
    void SwitchControls(bool on) override;
};

class CarControlPanel final : public ControlPanel {
public:
    Vehicle::VehicleType GetVehicleType() const override { return Vehicle::VehicleType::Car; }

private:
    void SwitchControls(bool on) override;
};

/// A panel with pedals, which offers the way out only once the driver has climbed in.
class PedalControlPanel : public ControlPanel {
public:
    std::vector<engine::Ref<game::Joystick>> Joysticks;
    engine::Ref<game::ControlButtonManager> ButtonManager;
    engine::Ref<engine::Object> GetOutButton;
    float GetInAnimationLength = 0.f;  // seconds

    void OnOpen() override;
    void OnClose() override;

private:
    void SwitchControls(bool on) override;
    void DefferedGetOutButtonActivate();
};

class BikeControlPanel final : public PedalControlPanel {
public:
    /// For a motorbike, and not a bicycle.
    bool IsMoto = false;

    Vehicle::VehicleType GetVehicleType() const override {
        return IsMoto ? Vehicle::VehicleType::Moto : Vehicle::VehicleType::Bike;
    }
};

class TankControlPanel final : public PedalControlPanel {
public:
    /// Throws until it has first been shown.
    static TankControlPanel& Instance();

    /// The gun fills it as it reloads.
    engine::Ref<engine::ui::Image> ReloadIndicator;

    Vehicle::VehicleType GetVehicleType() const override { return Vehicle::VehicleType::Tank; }

private:
    void OnCreate() override { instance = *this; }

    static inline engine::Ref<TankControlPanel> instance;
};

}  // namespace KavoGame::GlobalComponent
