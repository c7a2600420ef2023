/*
 * Prepares, drives and releases a two-wheeler's wheels. `TakeOver` must come first, as it finds
 * both wheels and the speed limit, and nothing may drive or brake after `LetGo`, which drops them.
 * `reversing` decides for both the drive and the brakes what a pull back means.
 */
#include "game/vehicles_traffic/vehicles/two_wheel_drive.h"

#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/vehicles_traffic/vehicles/vehicle_parts.h"

namespace KavoGame::Vehicle {
namespace {

using namespace engine;

constexpr float kMaxAngularSpeed = 2.f;  // rad/s
constexpr float kReverseLimit = 10.f;    // km/h
constexpr float kCoastingInput = 0.05f;
// Shares of the brake.
constexpr float kCoastingDrag = 1.f / 25.f;
constexpr float kFrontBrake = 1.f / 5.f;

}  // namespace

void TwoWheelDrive::TakeOver(DrivableVehicle& vehicle) {
    mainDrivableVehicle = vehicle;
    vehicle.MainRigidbody().SetLocks({.z = true}).SetMass(BikeMass).SetMaxAngularSpeed(kMaxAngularSpeed);
    const Ref<Wheel> steered = vehicle.Self().GetInChildren<SteeringWheels>()->Wheels.front();
    // The first steering wheel is the front one and any other counts as the rear, so the vehicle
    // is expected to have two.
    for (const Ref<Wheel> wheel : vehicle.WheelColliders())
        (wheel == steered ? FrontWheelCollider : RearWheelCollider) = wheel;
    maxSpeed = vehicle.MaxSpeed;
}

void TwoWheelDrive::LetGo(DrivableVehicle& vehicle, Vec3 centerOfMass) {
    vehicle.MainRigidbody().SetCenterOfMass(centerOfMass).ResetInertia();
    MotorInput = 0.f;
    RearWheelCollider->SetMotorTorque(0.f);
    std::exchange(FrontWheelCollider, nullptr)->SetBrakeTorque(Brake);
    std::exchange(RearWheelCollider, nullptr)->SetBrakeTorque(Brake);
    mainDrivableVehicle = nullptr;
}

// A pull back that is not reverse gives no torque, as it is clamped to zero. Full reverse with a
// share of 0.25 gives 1500 * -0.25 = -375 N m.
void TwoWheelDrive::DriveRearWheel(float speed, float forwardShare, float reverseShare) const {
    const bool isAtLimit = reversing ? speed >= kReverseLimit : speed > maxSpeed;
    const float share = reversing ? MotorInput * reverseShare : Clamp01(MotorInput) * forwardShare;
    RearWheelCollider->SetMotorTorque(isAtLimit ? 0.f : EngineTorque * share);
}

// A full pull puts 2500 N m on the rear wheel and 500 on the front; coasting puts 100 on both.
bool TwoWheelDrive::ApplyBrakes() const {
    const bool isCoasting = std::abs(MotorInput) <= kCoastingInput;
    const bool isBraking = !isCoasting && MotorInput < 0.f && !reversing;
    const float rear = Brake * (isCoasting ? kCoastingDrag : isBraking ? -MotorInput : 0.f);
    RearWheelCollider->SetBrakeTorque(rear);
    FrontWheelCollider->SetBrakeTorque(isBraking ? rear * kFrontBrake : rear);
    return isBraking;
}

}  // namespace KavoGame::Vehicle
