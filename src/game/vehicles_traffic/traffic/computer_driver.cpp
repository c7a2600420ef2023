/*
 * Gives a driver its hold on a car and the means to move it. `TakeCar` must come before whatever
 * goes through `Car()`, and after `LeaveCar` there is no car to ask. `MeasureSpeed` stores the
 * speed in m/s, on which `Steer` relies, while the cruise speed and the car's top speed are in
 * km/h.
 */
#include "game/vehicles_traffic/traffic/computer_driver.h"

#include "engine/audio/sound_source.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "engine/scene/time.h"
#include "game/camera_input/camera_manager.h"
#include "game/core/sector_manager.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/vehicles_traffic/vehicles/vehicle_parts.h"
#include "game/vehicles_traffic/vehicles/vehicle_specific.h"

namespace KavoGame::Traffic {
namespace {

using namespace engine;
using namespace Vehicle;

/// Seconds for which a car that was spawned in an active sector stays, wherever it is.
constexpr float kGraceTime = 2.f;
/// The multiple of its top speed at which a car's wheels would not turn at all.
constexpr float kNoSteeringAt = 1.2f;

}  // namespace

// The body must carry a `DrivableVehicle`, but may lack `SteeringWheels`. The origin and the time
// are kept for `IsOutOfRange`.
void ComputerDriver::TakeCar(Body& body, Vec3 origin) {
    drivableVehicle = body.Self().Get<DrivableVehicle>();
    steeringWheels = body.Self().Get<SteeringWheels>();
    const auto all = Car().WheelColliders();
    wheels.assign(all.begin(), all.end());
    initPoint = origin;
    initTime = time::SinceSceneLoad();
}

void ComputerDriver::StartEngine(Ref<SoundSource> source) const {
    // A vehicle whose record is not a `CarSpecific` stays silent.
    const auto* record = dynamic_cast<const CarSpecific*>(&Car().Specific());
    if (!source || !record || record->EngineSounds.empty()) return;
    source->SetClip(record->EngineSounds.front());
    source->Play();
}

void ComputerDriver::StopEngine(Ref<SoundSource> source) {
    if (source) source->SetClip(nullptr);
}

// Wheels that should end up straight need `StraightenWheels` before this, since afterwards it
// finds none.
void ComputerDriver::LeaveCar() {
    drivableVehicle = nullptr;
    steeringWheels = nullptr;
    wheels.clear();
}

void ComputerDriver::StraightenWheels() const {
    if (!steeringWheels) return;
    for (const Ref<Wheel> wheel : steeringWheels->Wheels) wheel->SetSteerAngle(0.f);
}

DrivableVehicle& ComputerDriver::Car() const {
    return *drivableVehicle;
}

Object& ComputerDriver::CarObject() const {
    return Car().Self();
}

void ComputerDriver::DrawCruiseVel() {
    // A draw of 50 with a top speed of 160 km/h gives 80, which a limit of 60 cuts to 60.
    cruiseVel = std::min(SpeedLimit, Car().MaxSpeed * static_cast<float>(Random().Range(20, 70)) / 100.f);
}

void ComputerDriver::MeasureSpeed() {
    speed = Car().Speed() / kKmhPerMetreASecond;
}

float ComputerDriver::SteerTowards(Vec3 direction) const {
    // For a level direction this is the sine of the angle: 0 straight ahead, 1 square to the
    // right, -1 to the left. It falls back to 0 straight behind, so it cannot tell behind from
    // ahead.
    return Normalized(CarObject().DirectionToLocal(direction)).x;
}

void ComputerDriver::Pull(float force, float wheelTorque) const {
    Car().MainRigidbody().AddLocalForce(kForward * (force * time::Delta()));
    for (const Ref<Wheel> wheel : wheels)
        wheel->SetMotorTorque(wheelTorque * time::Delta() / static_cast<float>(wheels.size()));
}

float ComputerDriver::Steer(float steer, float rotateForce, float maxAngle) const {
    // In reverse the sign flips the turn of the body, to match the way the wheels point.
    Car().MainRigidbody().AddLocalTorque(kUp * (Sign(speed) * steer * rotateForce * time::Delta()));
    if (!steeringWheels) return 0.f;
    // Full steer with a maximum of 60 degrees and a top speed of 120 km/h gives 30 degrees at 72
    // km/h, as the wheels would stop turning at 144.
    const float angle =
        steer * maxAngle * (1.f - std::abs(speed) * kKmhPerMetreASecond / (kNoSteeringAt * Car().MaxSpeed));
    for (const Ref<Wheel> wheel : steeringWheels->Wheels) wheel->SetSteerAngle(angle);
    return angle;
}

void ComputerDriver::Stabilize() const {
    Car().ApplyStabilization(StabilizationForce * time::Delta());
}

void ComputerDriver::SetBrakes(float torque) const {
    for (const Ref<Wheel> wheel : wheels) {
        // Clears the torque that `Pull` left on the wheel, which would work against the brake.
        // `Pull` does not release the brake; a call with 0 does.
        wheel->SetMotorTorque(0.f);
        wheel->SetBrakeTorque(torque);
    }
}

bool ComputerDriver::IsOutOfRange() const {
    const auto& sectors = GlobalComponent::SectorManager::Instance();
    const Vec3 position = CarObject().Position();
    if (sectors.IsInActiveSector(position)) return false;
    // The grace ends early if the sector where the car was spawned is no longer active.
    if (time::SinceSceneLoad() - initTime < kGraceTime && sectors.IsInActiveSector(initPoint)) return false;
    // A car outside the active sectors still stays while its position is in the camera's view, so
    // that it does not vanish on screen.
    return !Character::CameraManager::Instance().IsInCameraFrustrum(position);
}

}  // namespace KavoGame::Traffic
