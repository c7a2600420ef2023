#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/object.h"

namespace game {

class VehicleCamera;

struct VehicleInputs {
    float accelFwd = 0.f;
    float accelBack = 0.f;  ///< 0 or below
    float steerAmount = 0.f;
    bool shift = false;  ///< the nitro
    bool brake = false;
    /// The player wants to be in a vehicle.
    bool driving = false;
    bool jump = false;
};

/// What the player asks of the mission mode's vehicles, and the panels that ask it. The static functions are what their
/// buttons call.
class GameControl final : public engine::Component {
public:
    /// Whether vehicles obey the panels (`touch`), or read the keyboard themselves.
    enum class ControlMode { simple = 1, touch = 2 };

    static inline engine::Ref<GameControl> manager;
    static inline engine::PerRun<VehicleInputs> inputs;

    static void VehicleAccelForward(float amount) { inputs->accelFwd = amount; }
    static void VehicleAccelOut(float amount) { inputs->accelFwd = amount; }
    static void VehicleAccelBack(float amount) { inputs->accelBack = amount; }
    static void VehicleSteer(float amount) { inputs->steerAmount = amount; }
    static void VehicleHandBrake(bool held) { inputs->brake = held; }
    static void VehicleShift(bool held) { inputs->shift = held; }
    static void Jumping() { inputs->jump = true; }

    /// Either is ignored for 3 s after one that counted.
    void GetInVehicle() { Request(true); }
    void GetOutVehicle() { Request(false); }
    void CameraSwitch();

    ControlMode controlMode = ControlMode::simple;
    engine::Ref<engine::Object> getInVehicle, getOutVehicle;
    /// On foot.
    engine::Ref<engine::Object> mainControl;
    engine::Ref<engine::Object> mainControlCar, mainControlHelicopter, mainControlTank;
    /// The stick of the helicopter and the tank.
    engine::Ref<engine::Object> joystickAll;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void Request(bool driving);

    engine::Ref<VehicleCamera> vehicleCamera;
    float drivingTimer = 0.f;
};

/// Passes the steering wheel's axis, which counts anticlockwise, on to `GameControl` while it runs.
class SteeringRelay final : public engine::Component {
public:
    engine::Symbol axisName;

private:
    void OnFrame() override;
    void OnDisable() override { GameControl::VehicleSteer(0.f); }
};

}  // namespace game
