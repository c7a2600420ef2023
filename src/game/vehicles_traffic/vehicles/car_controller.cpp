/*
 * Turns the throttle and steering axes into motion and noise for a car. Init takes the wheels, the
 * sounds and the width of a gear from the vehicle; after that OnFrame steers, while OnStep reads
 * the speed, decides whether the pedal brakes, shifts gears, sets the engine's pitch and pushes
 * the car. Those stages share speed, isBraking, currGear and gearEffect, so a stage has to follow
 * the ones that set what it reads. DeInit brakes the car and, where a door is animated, leaves the
 * end of the exit to a deferred call.
 */
#include "game/vehicles_traffic/vehicles/car_controller.h"

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/physics/contact.h"
#include "engine/physics/wheel.h"
#include "engine/scene/time.h"
#include "game/camera_input/controls/controls.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/sound/point_sound_manager.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/vehicles_traffic/vehicles/vehicle_parts.h"
#include "game/vehicles_traffic/vehicles/vehicle_specific.h"

namespace KavoGame::Vehicle {
namespace {

using namespace engine;
using GlobalComponent::PointSoundManager;
using GlobalComponent::Controls::GetAxis;

constexpr float SteerMaxAngle = 30.f;  // degrees
// Newtons and newton metres, each to be multiplied by the length of the step.
constexpr float PullForce = 500'000.f;
constexpr float EngineTorque = 10'000.f;
constexpr float RotateForce = 10'000.f;
constexpr float StabilizationForce = 3'000'000.f;

constexpr float BrakeTorque = 10.f;          // N m, left on
constexpr float kLockingTorque = PullForce;  // N m, under the pedal
constexpr float kReverseShare = 0.5f;        // of the top speed
constexpr float lastGearOverallPercentage = 0.3f;
constexpr float kLeastShiftSpeed = 0.1f;  // km/h
constexpr float kLeastShiftThrottle = 0.2f;
constexpr float kEffectAfterShift = 0.5f;

constexpr float StartPitch = 0.7f;
constexpr float kIdleThrottle = 0.1f;
constexpr float kPitchRate = 5.f;  // a second
constexpr float kPitchReached = 0.01f;

constexpr float minScratchVelocity = 3.f;      // m/s along the surface
constexpr float normalizedImpactAngle = 0.7f;  // a cosine: a steeper blow is no scrape
constexpr float kSparkTime = 1.f;              // seconds

constexpr Symbol kDeferredDeInit = "DeferredDeInit";

struct PitchRange {
    float low;
    float target;
    float high;
};

/// `revs` is the speed in spans of one gear.
PitchRange PitchesFor(int gear, float revs, float offset) {
    // Above gear 1 the pitch falls back at each upshift, because revs is divided by the gear: with
    // no offset, revs of 2 give 1.0 in gear 2 and 0.67 in gear 3.
    if (gear > 1) return {offset + 0.45f, offset + revs / static_cast<float>(gear), offset + 2.f};
    const float low = offset + 0.4f;
    return {low, low + (std::abs(revs) + offset) * low, offset + 1.5f};
}

}  // namespace

void CarController::Init(Vehicle::DrivableVehicle& vehicle) {
    VehicleController::Init(vehicle);
    const auto all = vehicle.WheelColliders();
    wheels.assign(all.begin(), all.end());
    if (const auto steering = vehicle.Self().GetInChildren<SteeringWheels>()) steerWheels = steering->Wheels;
    for (const Ref<Wheel> wheel : wheels) wheel->SetBrakeTorque(0.f);

    carSpecific = VehicleSpecific.As<CarSpecific>();
    if (AnimatesDoor()) carSpecific->SwingDoor(CarSpecific::LeftDoorOpenTrigger, true);
    if (carSpecific) SetUpSounds();

    // The last gear keeps 30% of the top speed and the other five share the rest. With MaxSpeed
    // 200 a gear spans 200 * 0.7 / 5 = 28 km/h and gear 6 begins at 140. The time-out is 200 / (28
    // * 6), about 1.19 s, and comes out the same for any MaxSpeed but zero.
    speedToNextGear = vehicle.MaxSpeed * (1.f - lastGearOverallPercentage) / (GearsCount - 1);
    shiftGearTimeOut = vehicle.MaxSpeed / (speedToNextGear * GearsCount);
}

bool CarController::AnimatesDoor() const {
    return carSpecific && carSpecific->CarAnimator && DrivableVehicle->AnimateGetInOut;
}

void CarController::SetUpSounds() {
    vehicleSound = DrivableVehicle->SoundsPrefab;
    vehicleSound->EngineSounds = carSpecific->EngineSounds;
    if (carSpecific->GearShiftSound) vehicleSound->GearShiftSound = carSpecific->GearShiftSound;
    if (carSpecific->BrakeSound && BrakeAudioSource) {
        BrakeAudioSource->SetClip(carSpecific->BrakeSound);
        BrakeAudioSource->SetLooping(true);
    }
    if (EngineAudioSource) EngineAudioSource->SetPitch(StartPitch);
}

void CarController::DeInit(Delegate<> callbackAfterDeInit) {
    // StopVehicle walks the wheels, so it has to run before they are cleared. Drown may have
    // disabled the engine, and the next ride must not inherit that.
    StopVehicle(false);
    engineDisabled = false;
    wheels.clear();
    steerWheels.clear();
    BeginDeInit(std::move(callbackAfterDeInit));
    if (!AnimatesDoor()) return FinishDeInit();

    carSpecific->SwingDoor(CarSpecific::LeftDoorOpenTrigger, false);
    CallAfter(kDeferredDeInit, carSpecific->GetOutAnimationTime, [this] { FinishDeInit(); });
}

void CarController::FinishDeInit() {
    // The vehicle can end an exit early through FinishPendingExit; without the cancel, the
    // deferred call would finish it a second time.
    CancelCall(kDeferredDeInit);
    VehicleController::FinishDeInit();
}

void CarController::StopVehicle(bool inMoment) {
    if (inMoment) MainRigidbody->SetVelocity(kZero);
    for (const Ref<Wheel> wheel : wheels) {
        // A car left or sunk with the throttle open would otherwise drive off by itself against the light brake.
        wheel->SetMotorTorque(0.f);
        wheel->SetBrakeTorque(BrakeTorque);
    }
}

bool CarController::EnabledToExit() const {
    return IsAnyWheelGrounded();
}

bool CarController::IsAnyWheelGrounded() const {
    return std::ranges::any_of(wheels, [](Ref<Wheel> wheel) { return wheel->IsGrounded(); });
}

void CarController::OnFrame() {
    if (!IsInitialized) return;
    for (const Ref<Wheel> wheel : steerWheels) wheel->SetSteerAngle(GetAxis(SteerAxeName) * SteerMaxAngle);
}

void CarController::OnStep() {
    VehicleController::OnStep();
    if (!IsInitialized) return;
    if (DrivableVehicle->IsOnWater) return Drown();

    speed = DrivableVehicle->Speed();
    const float pedal = GetAxis(ThrottleAxeName);
    // Truncation makes any speed between -1 and 1 km/h count as rest, so the pedal can set off the
    // other way: at 0.8 a pedal of -1 gives 0 and drives, at 5.4 it gives -5 and brakes.
    isBraking = pedal * std::trunc(speed) < 0.f;
    BrakeEffect();

    // The brakes follow the pedal itself, so they still work with the engine disabled.
    const float throttle = engineDisabled ? 0.f : pedal;
    ShiftGears(throttle);
    ProceedEnginePitchSound(throttle);
    if (MayDrive(throttle)) ApplyThrottle(throttle);
    MainRigidbody->AddLocalTorque(kUp * (Sign(speed) * GetAxis(SteerAxeName) * RotateForce * time::Delta()));
    DrivableVehicle->ApplyStabilization(StabilizationForce * time::Delta());
}

void CarController::Drown() {
    engineDisabled = true;
    if (EngineAudioSource) EngineAudioSource->Stop();
    StopVehicle(false);
}

bool CarController::MayDrive(float throttle) const {
    const float limit = DrivableVehicle->MaxSpeed * (speed < 0.f ? kReverseShare : 1.f);
    // A pedal against the motion is let through above the limit, or a car running too fast could
    // not brake. With MaxSpeed 200, reversing at 120 is over the limit of 100, yet a forward
    // throttle still acts.
    return std::abs(speed) < limit || throttle * speed < 0.f;
}

void CarController::ApplyThrottle(float throttle) {
    if (IsAnyWheelGrounded())
        MainRigidbody->AddLocalForce(kForward * (throttle * PullForce * time::Delta() * gearEffect));

    const float torque = throttle * EngineTorque * time::Delta() / static_cast<float>(wheels.size());
    for (const Ref<Wheel> wheel : wheels) {
        wheel->SetMotorTorque(isBraking ? 0.f : torque);
        wheel->SetBrakeTorque(isBraking ? kLockingTorque : 0.f);
    }
}

void CarController::ShiftGears(float throttle) {
    shiftGearTimer -= time::Delta();
    // The wait holds back gearEffect as well as the gears: after an upshift it stays near 0.5
    // until the time has run out.
    if (shiftGearTimer > 0.f) return;
    if (std::abs(speed) < kLeastShiftSpeed || std::abs(throttle) < kLeastShiftThrottle) return;

    const float gear = static_cast<float>(currGear);
    const float gearBegins = speedToNextGear * (gear - 1.f);
    // The push returns more slowly in high gears and late in a gear's span. With a span of 28
    // km/h, gear 3 at 70 is half-way through, which gives 1 - (0.5 + 0.5) / 2 = 0.5.
    float recovery = 1.f - (gear / GearsCount + (speed - gearBegins) / speedToNextGear) / 2.f;
    // With the same span, gear 2 shifts up above 56 km/h but gear 3 drops back only below 42; the
    // half span between stops the box from flipping at one speed. Gear 0 serves reverse and
    // pulling away up to 28, hence the max with 1.
    if (currGear != 0 && speed <= 0.f) {
        ChangeGear(0);
        recovery = 1.f;
    } else if (currGear < GearsCount && speed > speedToNextGear * std::max(gear, 1.f)) {
        ChangeGear(currGear + 1);
        gearEffect = kEffectAfterShift;
    } else if (currGear >= 2 && speed + speedToNextGear / 2.f < gearBegins) {
        ChangeGear(currGear - 1);
    }
    // Near the top speed recovery turns negative, about -0.57 in gear 6 at 200 km/h; taking its
    // size keeps gearEffect moving towards 1.
    gearEffect = Lerp(gearEffect, 1.f, std::abs(recovery) * time::Delta());
}

void CarController::ChangeGear(int gear) {
    currGear = gear;
    shiftGearTimer = shiftGearTimeOut;
}

void CarController::ProceedEnginePitchSound(float throttle) {
    if (!EngineAudioSource || !carSpecific) return;
    averageSpeed = Lerp(averageSpeed, speed, time::Delta());
    const auto [low, target, high] = PitchesFor(currGear, averageSpeed / speedToNextGear, carSpecific->PitchOffset);

    const bool isIdling = std::abs(throttle) < kIdleThrottle;
    if (!isIdling) ProceedEngineSound(currGear);

    float pitch = EngineAudioSource->Pitch();
    // Idling or braking lets the pitch sink to its floor. Afterwards reducePitch makes it climb
    // gradually until it is within kPitchReached of the target, and only then does it follow the
    // target directly, so there is no jump when the throttle opens.
    if (isIdling || isBraking) {
        reducePitch = true;
        pitch = Lerp(pitch, low, kPitchRate * time::Delta());
    } else if (reducePitch) {
        pitch = Clamp(Lerp(pitch, target, kPitchRate * time::Delta()), low, high);
        reducePitch = std::abs(pitch - target) > kPitchReached;
    } else if (IsAnyWheelGrounded()) {
        pitch = Clamp(target, low, high);
    } else {
        pitch = Lerp(pitch, high / 2.f, high * time::Delta());
    }
    EngineAudioSource->SetPitch(pitch);
}

void CarController::ProceedEngineSound(int gear) {
    const auto& clips = vehicleSound->EngineSounds;
    if (clips.empty()) return;
    // Gears beyond the last clip share it: with three clips, gear 5 plays clip 2. The check for an
    // empty list has to come first, since the size less one would wrap round.
    const CarSpecific::Clip& clip = clips[std::min(static_cast<std::size_t>(gear), clips.size() - 1)];
    if (EngineAudioSource->Clip() != clip) {
        PointSoundManager::Instance()->PlaySoundAtPoint(Self().Position(), vehicleSound->GearShiftSound);
        EngineAudioSource->SetClip(clip);
    }
    if (!EngineAudioSource->IsPlaying()) EngineAudioSource->Play();
}

void CarController::BrakeEffect() {
    if (!carSpecific) return;
    if (BrakeAudioSource) {
        // The sound starts only above one gear's span but, once going, lasts until the braking or
        // the contact with the ground ends.
        if (!isBraking || !IsAnyWheelGrounded()) {
            BrakeAudioSource->Stop();
        } else if (!BrakeAudioSource->IsPlaying() && std::abs(speed) > speedToNextGear) {
            BrakeAudioSource->Play();
        }
    }
    for (const Ref<Object> light : carSpecific->Taillights) light->SetActive(isBraking);
}

void CarController::Particles(const Contact& contact) {
    const Vec3 velocity = contact.relativeVelocity;
    // The first product below is the speed along the surface, the second the cosine of the angle
    // to it. A hit at 10 m/s and 30 degrees gives 8.7 and 0.87 and throws sparks; at 60 degrees it
    // gives 5 and 0.5 and does not.
    const Vec3 along = Normalized(ProjectOnPlane(velocity, contact.Normal()));
    const bool isScrape =
        Dot(along, velocity) > minScratchVelocity && Dot(along, Normalized(velocity)) > normalizedImpactAngle;
    if (!isScrape || !ScratchParticles) return;

    GlobalComponent::PoolManager& pool = *GlobalComponent::PoolManager::Instance();
    const Ref<Object> sparks = pool.GetFromPool(ScratchParticles);
    if (!sparks) return;
    sparks->SetPositionAndRotation(contact.Point(), LookRotation(along + velocity));
    pool.ReturnToPoolWithDelay(sparks, kSparkTime);
}

void CarController::OnHit(Vec3 position) {
    PointSoundManager::Instance()->PlaySoundAtPoint(position, "Hit");
}

}  // namespace KavoGame::Vehicle
