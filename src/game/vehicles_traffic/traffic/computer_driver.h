#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {
class Body;
class SoundSource;
class Wheel;
}  // namespace engine

namespace KavoGame::Vehicle {
class DrivableVehicle;
class SteeringWheels;
}  // namespace KavoGame::Vehicle

namespace KavoGame::Traffic {

/// What the drivers of civil and of police cars share. Such a driver is a pooled object below the car, and pushes and
/// turns its body directly, helped by the wheels. All its pushes are for one frame or step, whichever it is called in.
class ComputerDriver : public engine::Component {
public:
    /// In km/h: nobody cruises faster.
    static constexpr float SpeedLimit = 100.f;
    static constexpr float StabilizationForce = 1'000'000.f;
    static constexpr float OnBrakeForceMultiplier = 3.f;

    /// In km/h.
    float CruiseVel() const { return cruiseVel; }

protected:
    static constexpr float kKmhPerMetreASecond = 3.6f;
    static constexpr float kSlowUpdatePeriod = 0.5f;  // seconds

    /// `origin` is where the car counts as spawned.
    void TakeCar(engine::Body& body, engine::Vec3 origin);
    /// The car's first engine sound on `source`, if both are there.
    void StartEngine(engine::Ref<engine::SoundSource> source) const;
    static void StopEngine(engine::Ref<engine::SoundSource> source);
    void LeaveCar();
    void StraightenWheels() const;
    bool HasCar() const { return static_cast<bool>(drivableVehicle); }
    bool HasSteeringWheels() const { return static_cast<bool>(steeringWheels); }
    Vehicle::DrivableVehicle& Car() const;
    engine::Object& CarObject() const;

    /// From 20 to 69 % of the car's top speed.
    void DrawCruiseVel();
    void MeasureSpeed();
    bool IsBraking(float throttle) const { return engine::Sign(throttle) * engine::Sign(speed) < 0.f; }
    /// How far a direction in the world lies to the car's right, from -1 to 1.
    float SteerTowards(engine::Vec3 direction) const;

    void Pull(float force, float wheelTorque) const;
    /// `steer` is from -1 to 1. Returns the degrees that the wheels get, which are fewer at speed.
    float Steer(float steer, float rotateForce, float maxAngle) const;
    void Stabilize() const;
    /// Also cuts the motor.
    void SetBrakes(float torque) const;

    /// Outside the active sectors, and out of the camera's view.
    bool IsOutOfRange() const;

    float cruiseVel = 20.f;
    float speed = 0.f;  // m/s along the car's forward axis

private:
    engine::Ref<Vehicle::DrivableVehicle> drivableVehicle;
    engine::Ref<Vehicle::SteeringWheels> steeringWheels;
    /// All of the car's.
    std::vector<engine::Ref<engine::Wheel>> wheels;
    engine::Vec3 initPoint;
    float initTime = 0.f;
};

}  // namespace KavoGame::Traffic
