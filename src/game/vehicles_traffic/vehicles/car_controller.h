#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/vehicles_traffic/vehicles/vehicle_controller.h"

namespace engine {
class Wheel;
}

namespace KavoGame::Vehicle {

class CarSpecific;
class VehicleSound;

/// Drives a car: a push on the hull and a little torque at the wheels, through gears that can be heard. The state of
/// the gearbox carries over from one ride to the next.
class CarController : public VehicleController {
public:
    static constexpr int GearsCount = 6;

    engine::Template ScratchParticles;

    /// From 0 to `GearsCount`.
    int Gear() const { return currGear; }

    void Init(Vehicle::DrivableVehicle& vehicle) override;
    /// Waits for the door to shut.
    using VehicleController::DeInit;
    void DeInit(engine::Delegate<> callbackAfterDeInit) override;
    void FinishDeInit() override;

    void StopVehicle(bool inMoment) override;
    void Particles(const engine::Contact& contact) override;
    void EnableEngine() override { engineDisabled = false; }
    void DisableEngine() override { engineDisabled = true; }
    bool EnabledToExit() const override;
    /// Plays the sound of a hit there.
    static void OnHit(engine::Vec3 position);

protected:
    void OnFrame() override;
    void OnStep() override;

    void ShiftGears(float throttle);
    void ProceedEnginePitchSound(float throttle);
    void BrakeEffect();

    engine::Ref<CarSpecific> carSpecific;
    float speed = 0.f;            // km/h, forward
    float speedToNextGear = 0.f;  // km/h that each gear spans
    float gearEffect = 0.f;       // the share of the push that reaches the road
    bool isBraking = false;

private:
    bool AnimatesDoor() const;
    void SetUpSounds();
    void Drown();
    bool MayDrive(float throttle) const;
    void ApplyThrottle(float throttle);
    void ChangeGear(int gear);
    void ProceedEngineSound(int gear);

    bool IsAnyWheelGrounded() const;

    std::vector<engine::Ref<engine::Wheel>> wheels;
    std::vector<engine::Ref<engine::Wheel>> steerWheels;
    engine::Ref<VehicleSound> vehicleSound;
    int currGear = 0;
    float shiftGearTimer = 0.f;  // seconds until the next change is allowed
    float shiftGearTimeOut = 0.9f;
    float averageSpeed = 0.f;
    bool reducePitch = false;
    bool engineDisabled = false;
};

}  // namespace KavoGame::Vehicle
