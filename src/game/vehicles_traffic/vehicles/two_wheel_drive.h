#pragma once

#include "engine/base/ref.h"
#include "engine/base/symbol.h"
#include "engine/math/vector.h"

namespace engine {
class Wheel;
}

namespace KavoGame::Vehicle {

class DrivableVehicle;

/// What the controllers of motorcycles and bicycles share: a driven rear wheel, a steered front wheel, and one lever
/// for throttle, brakes and reverse.
class TwoWheelDrive {
public:
    static constexpr engine::Symbol LeanAxeName = "Lean";
    static constexpr float BikeMass = 500.f;  ///< kg, with the rider

    float EngineTorque = 1500.f;  ///< N m
    /// The revolutions of its engine, from idle to the top; the sound follows the gears instead.
    float MaxEngineRPM = 6000.f;
    float MinEngineRPM = 1000.f;
    float SteerAngle = 40.f;  ///< degrees
    float Brake = 2500.f;     ///< N m
    float maxSpeed = 180.f;   ///< km/h; the vehicle's, during a ride

    /// What the rider asks for, in -1..1.
    float MotorInput = 0.f;
    float steerInput = 0.f;
    /// Pulling back means reverse, and not the brakes.
    bool reversing = false;

protected:
    /// Holds the vehicle upright, and finds its wheels.
    void TakeOver(DrivableVehicle& vehicle);
    /// Leaves it braked.
    void LetGo(DrivableVehicle& vehicle, engine::Vec3 centerOfMass);

    /// `speed` is in km/h, and the shares are of `EngineTorque`.
    void DriveRearWheel(float speed, float forwardShare, float reverseShare) const;
    /// Whether the rider is braking. One who coasts is slowed a little.
    bool ApplyBrakes() const;

    engine::Ref<engine::Wheel> FrontWheelCollider;
    engine::Ref<engine::Wheel> RearWheelCollider;
    /// During a ride.
    engine::Ref<DrivableVehicle> mainDrivableVehicle;
};

}  // namespace KavoGame::Vehicle
