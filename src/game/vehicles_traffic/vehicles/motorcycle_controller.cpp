/*
 * Turns the player's axes into a motorcycle ride. Each frame reads the input, refreshes the speed,
 * steers the front wheel and handlebar, drives the rear wheel, then settles gears, sound and
 * brakes; a late pass rolls the vehicle into the bend. The steps share `speed`, `steerInput`,
 * `MotorInput` and `reversing`, so their order matters. A fall turns the player into a ragdoll and
 * then asks the interactions manager to end the ride.
 */
#include "game/vehicles_traffic/vehicles/motorcycle_controller.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "engine/scene/time.h"
#include "game/camera_input/controls/controls.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/transform_utils.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/vehicles_traffic/vehicles/vehicle_parts.h"
#include "game/vehicles_traffic/vehicles/vehicle_specific.h"

namespace KavoGame::Vehicle {
namespace {

using namespace engine;
using GlobalComponent::Controls::GetAxis;

constexpr float SteerSpeedRate = 0.25f;  // of the steering, lost at top speed
constexpr float kSteerRate = 4.f;        // a second
// Applies once the steering axis is at rest: at a standstill the rate rises from 4 to 20 a second,
// so a 0.02 s frame closes 0.4 of the gap instead of 0.08.
constexpr float kCenteringBoost = 5.f;
constexpr float LeanRate = 4.f;  // a second

constexpr float kLeastLean = 0.5f;
constexpr float kLeanTorque = 2500.f;  // N m; twice that with the front wheel up
constexpr float kStandstill = 0.1f;    // m/s
constexpr float kReverseShare = 0.25f;
constexpr float kLeastGearEffect = 0.1f;
constexpr float kMostGearEffect = 2.f;
constexpr float DropFromTimeOut = 0.05f;  // seconds

}  // namespace

// The base call comes first because the model record is read straight after it. The handlebar's
// rest pose must be taken before the first `Steer`, which builds on it.
void MotorcycleController::Init(Vehicle::DrivableVehicle& vehicle) {
    CarController::Init(vehicle);
    motorcycleSpecific = VehicleSpecific.As<MotorcycleSpecific>();
    Run(SwithDriverModelDelay(motorcycleSpecific->GetOutAnimationTime, true));
    helm = motorcycleSpecific->Helm;
    // Scales wheel angle to handlebar angle: a `HelmAngle` of 30 against a `SteerAngle` of 40
    // gives 0.75, so full lock turns the bar 30 degrees.
    helmAngleMultiplier = motorcycleSpecific->HelmAngle / SteerAngle;
    helmStartRotation = helm->LocalRotation();
    TakeOver(vehicle);
    HoldFrontWheelAt(motorcycleSpecific->FrontWheelPoint);
    SetCameraConfig("Bike");
}

// Everything here needs the wheels, the vehicle or the pooled record, so it precedes the base
// call. Without the handlebar reset, a later ride with the same record would take a turned bar for
// straight ahead. The wheel point is cleared before `LetGo`, which drops the front wheel.
void MotorcycleController::DeInit(Delegate<> callbackAfterDeInit) {
    SwithDriverModel(false);
    helm->SetLocalRotation(helmStartRotation);
    HoldFrontWheelAt(nullptr);
    LetGo(*DrivableVehicle, primordialCenterOfMass);
    CarController::DeInit(std::move(callbackAfterDeInit));
}

void MotorcycleController::SwithDriverModel(bool isGetin) const {
    player->rootModel->SetActive(!isGetin);
    motorcycleSpecific->DriverModel->SetActive(isGetin);
}

Routine MotorcycleController::SwithDriverModelDelay(float time, bool isGetin) {
    co_await Seconds(time);
    SwithDriverModel(isGetin);
}

void MotorcycleController::HoldFrontWheelAt(Ref<Object> point) const {
    FrontWheelCollider->Self().Get<SimpleWheelController>()->WheelPoint = point;
}

void MotorcycleController::OnFrame() {
    if (!IsInitialized) return;
    Inputs();
    // `OnStep` is empty in this class, so the stamina that `VehicleController::OnStep` would tick
    // is ticked here.
    player->stats.stamina.DoFixedUpdate();
    Lean();
    speed = DrivableVehicle->Speed();
    Steer();
    Drive();
    ShiftGears(MotorInput);
    ProceedEnginePitchSound(MotorInput);
    Braking();
    BrakeEffect();
}

void MotorcycleController::Inputs() {
    if (DrivableVehicle->IsOnWater) {
        MotorInput = 0.f;
        EngineAudioSource->Stop();
        return;
    }
    leanInput = GetAxis(LeanAxeName);
    MotorInput = GetAxis(ThrottleAxeName);
    const float steer = GetAxis(SteerAxeName);
    const float rate = kSteerRate * Agility() * (steer == 0.f ? kCenteringBoost : 1.f);
    steerInput = Lerp(steerInput, steer, rate * time::Delta());
    // Pulling back brakes while the bike still rolls forward, and means reverse once its forward
    // speed is under 0.1 m/s.
    reversing = MotorInput < 0.f && Dot(MainRigidbody->Velocity(), Self().Forward()) < kStandstill;
}

// At half of `maxSpeed` this is 1 - 0.25 * 0.5 = 0.875, so full lock falls from 40 to 35 degrees.
// `maxSpeed` must not be zero. `Inputs` still sees the speed of the frame before.
float MotorcycleController::Agility() const {
    return 1.f - SteerSpeedRate * std::abs(speed) / maxSpeed;
}

void MotorcycleController::Lean() const {
    if (std::abs(leanInput) <= kLeastLean) return;
    MainRigidbody->AddLocalTorque(kRight * (leanInput * kLeanTorque * (FrontWheelCollider->IsGrounded() ? 1.f : 2.f)));
}

void MotorcycleController::Steer() const {
    const float angle = SteerAngle * steerInput * Agility();
    FrontWheelCollider->SetSteerAngle(angle);
    helm->SetLocalRotation(helmStartRotation * AroundAxis(kForward, angle * helmAngleMultiplier));
}

void MotorcycleController::Drive() const {
    DriveRearWheel(speed, Clamp(gearEffect, kLeastGearEffect, kMostGearEffect), kReverseShare);
    if (speed <= maxSpeed && !reversing)
        MainRigidbody->AddLocalForce(kForward * (MotorInput * time::Delta() * gearEffect));
}

void MotorcycleController::Braking() {
    isBraking = ApplyBrakes();
    // `MotorInput` is negative while braking, so this force points backwards. It needs a wheel on
    // the ground, or the brakes would slow a bike in the air.
    if (isBraking && DrivableVehicle->IsAnyWheelGrounded())
        MainRigidbody->AddLocalForce(kForward * (MotorInput * Brake));
}

// Sets the roll directly, since the body's roll is locked during a ride. Up to `speedToNextGear`
// the lean grows with speed: full steering at 45 of 180 km/h asks for 35 * 0.25 = 8.75 degrees,
// and above that gear speed for all 35. In the air or upside down the roll is left to physics.
void MotorcycleController::OnLateFrame() {
    if (!IsInitialized || !DrivableVehicle->IsAnyWheelGrounded() || Self().Up().y <= 0.f) return;
    const float lean = -LeanAngle * steerInput * (speed > speedToNextGear ? 1.f : speed / maxSpeed);
    const float roll = EulerAngles(Self().Rotation()).z;
    GlobalComponent::Utils::SetRoll(DrivableVehicle->Self(), LerpAngle(roll, lean, LeanRate * time::Delta()));
}

void MotorcycleController::DropFromSpeed(float relativeSpeed) {
    if (std::abs(relativeSpeed) >= DropSpeed || !DrivableVehicle->IsAnyWheelGrounded()) DropFrom();
}

void MotorcycleController::DropFrom() {
    if (Character::PlayerInteractionsManager::Instance()->IsPossibleGetOut() && Self().IsActive()) Run(FallOff());
}

// Unlocks the roll so that the bike can topple, and lifts the player clear if it is upside down.
// The bones take the bike's velocity so that the rider flies on with it; this comes before
// `GetOutFromVehicle`, because ending the ride clears `MainRigidbody`.
Routine MotorcycleController::FallOff() {
    if (IsInitialized) {
        MainRigidbody->SetLocks({});
        if (Self().Up().y < 0.f) player->Self().Move(kUp);
        player->Self().SetParent(nullptr);
        player->ReplaceOnRagdoll(true, false);
        MainRigidbody->SetLocks({});
        if (const Ref<Object> ragdoll = player->GetCurrentRagdoll()) {
            for (const Ref<Body> bone : ragdoll->GetAllInChildren<Body>()) bone->SetVelocity(MainRigidbody->Velocity());
        }
        Character::PlayerInteractionsManager::Instance()->GetOutFromVehicle(true);
    }
    co_await Seconds(DropFromTimeOut);
}

}  // namespace KavoGame::Vehicle
