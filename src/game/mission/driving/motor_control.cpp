/*
 * Turns a driver's inputs into wheel torque, in steps that work through shared fields.
 * MeasureSpeed and ReadInputs supply speed and accel, RunGearbox picks the gear and derives
 * wantedRPM, ApplyBrakes may cut that to 0, RunNitro sets curTorque, and RunEngine hands torque to
 * the driven wheels through Drive. The order matters, as RunGearbox may flip the sign of accel,
 * and ApplyBrakes takes a negative accel as a wish to brake. What MeasureSpeed records is put back
 * by Strike after a collision.
 */
#include "game/mission/driving/motor_control.h"

#include "engine/audio/sound_source.h"
#include "engine/input/desktop_axes.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel.h"
#include "engine/render/particles.h"
#include "engine/scene/time.h"
#include "game/mission/damage/roles.h"
#include "game/mission/driving/game_control.h"
#include "game/mission/traffic/ai_vehicle.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSpeedPerMetreASecond = 2.7f;
// In scaled units, so about 0.37 m/s; kNitroSpeed is likewise about 18.5 m/s.
constexpr float kStanding = 1.f;

constexpr float kRedLine = 5500.f;
constexpr float kAfterRedLine = 5200.f;
constexpr float kOverspeedBrake = 2000.f;

constexpr float kFullCharge = 100.f;
constexpr float kUsableCharge = 20.f;
constexpr float kNitroSpeed = 50.f;
constexpr float kFlameRate = 50.f;  // particles a second
constexpr float kSkidSlip = 0.6f;
constexpr float kLeastRunOverSpeed = 0.5f;  // m/s

// Closes a share of the gap each call, 20% at a step of 0.02 s, so it nears the goal without
// landing on it.
float Quickly(float value, float goal) {
    return Lerp(value, goal, time::Delta() * 10.f);
}

}  // namespace

void MotorControl::OnCreate() {
    AIVScript = Self().Get<AIVehicle>();
    myRigidbody = Self().Get<Body>();
    if (Authored().sounds.horn) AIVScript->horn = Authored().sounds.horn;
    NeutralGear = !Authored().setting.automaticGear;
    EngineOff() = AIVScript->vehicleStatus == VehicleStatus::EmptyOff;
}

// The reference returned is good only until the next call, since growing `wheels` may move its
// elements. The mount is placed in the world first and then read back locally, so startPos and
// pos_y are relative to the vehicle.
MotorControl::WheelComponent& MotorControl::AddWheel(Object& model, bool isBack, bool drive) {
    const Parts parts = Authored();
    Object& mount = Self().AddChild(model.Name() + "WheelCollider").SetPosition(model.Position());
    auto& collider = mount.Add<engine::Wheel>().SetRadius(parts.tyres.Radius).SetMass(parts.tyres.Weight);
    Suspension suspension = collider.Suspension();
    suspension.distance = parts.tyres.Distance;
    suspension.spring = parts.setting.springs;
    suspension.damper = parts.setting.dampers;
    collider.SetSuspension(suspension);
    return wheels.emplace_back(WheelComponent{.wheel = model,
                                              .collider = collider,
                                              .drive = drive,
                                              .isBack = isBack,
                                              .maxSteer = isBack ? 0.f : parts.setting.maxSteerAngle,
                                              .startPos = mount.LocalPosition(),
                                              .pos_y = mount.LocalPosition().y});
}

void MotorControl::OnFrame() {
    const VehicleStatus status = AIVScript->vehicleStatus;
    if (status == VehicleStatus::EmptyOff) {
        Authored().sounds.IdleEngine->SetMuted(true);
        Authored().sounds.nitro->SetMuted(true);
    } else if (EngineOff()) {
        Authored().sounds.IdleEngine->SetMuted(false);
        Authored().sounds.nitro->SetMuted(false);
        EngineOff() = false;
    }
    AIVScript->AIActive = status == VehicleStatus::AI;
    if (status != VehicleStatus::Player) return;

    ShowOnDashboard();
    if (Authored().setting.automaticGear) return;
    if (input::WasPressed(Key::PageUp)) ShiftUp();
    if (input::WasPressed(Key::PageDown)) ShiftDown();
}

void MotorControl::ShowOnDashboard() {
    AIVehicle& readings = *AIVScript;
    readings.automaticGear = Authored().setting.automaticGear;
    readings.neutralGear = NeutralGear;
    readings.currentGear = currentGear;
    readings.motorRPM = motorRPM;
    readings.powerShift = powerShift;
}

// With manual gears, reverse and neutral are both gear 0 and differ only in NeutralGear. Going up
// from reverse therefore clears no gear but sets the flag, and the next shift up reaches gear 1.
// The top gear refuses. The delay set here also holds back ShiftDown.
void MotorControl::ShiftUp() {
    const MotorSetting& setting = Authored().setting;
    if (time::SinceSceneLoad() < shiftDelay || currentGear + 1 >= std::ssize(setting.gears)) return;
    const bool fromReverse = !setting.automaticGear && currentGear == 0 && !NeutralGear;
    NeutralGear = fromReverse;
    if (!fromReverse) ++currentGear;
    shiftDelay = time::SinceSceneLoad() + 1.f;
}

// With manual gears, gear 1 drops to neutral, and a second call clears the flag and so engages
// reverse, where further calls are refused. An automatic goes from 1 straight to reverse.
void MotorControl::ShiftDown() {
    if (time::SinceSceneLoad() < shiftDelay || (currentGear <= 0 && !NeutralGear)) return;
    NeutralGear = !Authored().setting.automaticGear && currentGear == 1;
    currentGear = std::max(currentGear - 1, 0);
    shiftDelay = time::SinceSceneLoad() + 0.1f;
}

void MotorControl::MeasureSpeed() {
    AIVScript->vehicleSpeed = speed = myRigidbody->Speed() * kSpeedPerMetreASecond;
    velocityBeforeStep = myRigidbody->Velocity();
    spinBeforeStep = myRigidbody->AngularVelocity();
}

void MotorControl::ReadInputs(bool canDrive) {
    const AIVehicle& driver = *AIVScript;
    if (driver.vehicleStatus == VehicleStatus::Player) {
        if (canDrive) ReadPlayer();
    } else if (driver.vehicleStatus == VehicleStatus::AI) {
        accel = driver.AIAccel;
        steer = driver.AISteer;
        brake = driver.AIBrake;
    } else if (driver.vehicleStatus == VehicleStatus::EmptyOn) {
        ReleaseInputs();
    }
}

void MotorControl::ReleaseInputs() {
    steer = accel = 0.f;
    brake = shift = false;
}

bool MotorControl::ObeysKeyboard() const {
    return AIVScript->vehicleStatus == VehicleStatus::Player &&
           GameControl::manager->controlMode == GameControl::ControlMode::simple;
}

void MotorControl::ReadPlayer() {
    if (!ObeysKeyboard()) {
        const VehicleInputs& panel = *GameControl::inputs;
        // Forward wins if both pedals are pressed.
        accel = panel.accelFwd != 0.f ? panel.accelFwd : panel.accelBack;
        // The steering moves by a fixed amount a call, so centre to full lock takes 15 calls here
        // and 10 on the keyboard.
        steer = MoveTowards(steer, panel.steerAmount, 0.07f);
        brake = panel.brake;
        shift = panel.shift;
    } else {
        accel = desktop_axes::Value("Vertical");
        steer = MoveTowards(steer, desktop_axes::Value("Horizontal"), 0.1f);
        brake = desktop_axes::IsHeld("Jump");
        shift = input::IsHeld(Key::LeftShift) || input::IsHeld(Key::RightShift);
    }
}

// Needs a fresh accel each time: a second call on the same value in reverse would flip it back.
// The gear is chosen before the flip, while the sign still means the direction the player wants.
void MotorControl::RunGearbox(float reverseBelow, bool forwardEndsBackward) {
    const MotorSetting& setting = Authored().setting;
    if (setting.automaticGear) {
        if (currentGear == 1 && accel < 0.f) {
            if (speed < reverseBelow) ShiftDown();
        } else if (currentGear == 0 && accel > 0.f) {
            if (speed < 5.f) ShiftUp();
        } else if (motorRPM > setting.shiftUpRPM && accel > 0.f && speed > 10.f && !brake) {
            ShiftUp();
        } else if (motorRPM < setting.shiftDownRPM && currentGear >= 2) {
            ShiftDown();
        }
    }

    if (speed < kStanding) Backward = true;
    // The reverse ratio is negative, so backing needs a positive accel to give backward torque.
    // After the flip, pressing forward reads as negative and brakes. With a ratio of -10 the flip
    // ends at a speed of 100.
    if (currentGear == 0 && Backward) {
        if (speed < setting.gears.front() * -10.f) {
            accel = -accel;
        } else if (!forwardEndsBackward) {
            Backward = false;
        }
    } else if (currentGear != 0 && forwardEndsBackward) {
        Backward = false;
    }
    // Settles at ten times the added term, so full throttle approaches 5500. Drive stops pushing a
    // wheel that already turns faster than this.
    wantedRPM = accel * 550.f + wantedRPM * 0.9f;
}

// A negative accel brakes every wheel it is called for, the handbrake alone only the back ones.
// When nothing is asked for, it returns false without touching the brake torque, so releasing that
// is up to the caller.
bool MotorControl::ApplyBrakes(WheelComponent& wheel, float driftSlip) {
    if (!brake && accel >= 0.f) {
        w_rotate = wheel.rotation;
        return false;
    }
    // The handbrake leaves the front wheels as they were.
    if (accel >= 0.f && !wheel.isBack) return true;

    const bool drifts = brake && accel > 0.f;
    // Braking under throttle moves slip towards driftSlip, faster with more throttle. Other
    // braking brings it back to 1, ten times as fast at a standstill.
    slip = drifts ? Lerp(slip, driftSlip, accel * 0.01f) : Lerp(slip, 1.f, speed > kStanding ? 0.002f : 0.02f);
    wantedRPM = 0.f;
    wheel.collider->SetBrakeTorque(Authored().setting.brakePower);
    // Holds the shown spin at the angle last stored while unbraked, so the wheel looks locked.
    // There is one w_rotate for all wheels.
    wheel.rotation = w_rotate;
    return true;
}

// The charge drains at 10 a second and refills at 5, for each call made in a step. Once it runs
// dry, shifmotor locks the nitro until the charge has passed kUsableCharge, about 4 s with one
// call a step; without that lock it would stutter on and off near zero.
bool MotorControl::RunNitro(bool allowed, float volume) {
    const Parts parts = Authored();
    SoundSource& roar = *parts.sounds.nitro;
    const bool burns = allowed && shift && shifmotor && currentGear >= 2 && speed > kNitroSpeed;
    if (burns) {
        shifmotor = powerShift > 0.f;
        powerShift = MoveTowards(powerShift, 0.f, time::Delta() * 10.f);
        roar.SetVolume(Quickly(roar.Volume(), volume));
        if (!roar.IsPlaying()) roar.Play();
    } else {
        if (powerShift > kUsableCharge) shifmotor = true;
        powerShift = MoveTowards(powerShift, kFullCharge, time::Delta() * 5.f);
        roar.SetVolume(MoveTowards(roar.Volume(), 0.f, time::Delta() * 2.f));
        // The exact comparison works because MoveTowards lands on 0, which Quickly would not.
        if (roar.Volume() == 0.f) roar.Stop();
    }

    const bool pushes = burns && powerShift > 0.f;
    curTorque = pushes ? parts.setting.shiftPower : parts.power;
    for (const Ref<ParticleEmitter>& flame : parts.flames) {
        flame->style.rate = Quickly(flame->style.rate, pushes ? kFlameRate : 0.f);
    }
    return burns;
}

void MotorControl::Spin(WheelComponent& wheel) const {
    wheel.rotation = Wrap(wheel.rotation + time::Delta() * wheel.collider->Rpm() * 360.f / 60.f, 360.f);
}

// Pass `grounded` as true only if the collider has a ground hit, which is read below without a
// check. The effect is made the first time the wheel is grounded, then kept and switched on and
// off.
void MotorControl::ShowSkid(WheelComponent& wheel, bool grounded, float volume) {
    if (!grounded) {
        if (wheel.Particle) wheel.Particle->Get<ParticleEmitter>()->emits = false;
        return;
    }
    if (!Authored().brakeEffect) return;
    if (!wheel.Particle) {
        wheel.Particle = Spawn(Authored().brakeEffect, wheel.wheel->Position(), Self().Rotation(), Self());
        wheel.Particle->SetName("WheelParticle");
        SetUpSqueal(*wheel.Particle);
    }

    const WheelHit& ground = *wheel.collider->GroundHit();
    const bool slides = (brake || std::abs(ground.sidewaysSlip) > kSkidSlip) && speed > kStanding;
    SoundSource& squeal = *wheel.Particle->Get<SoundSource>();
    ParticleEmitter& smoke = *wheel.Particle->Get<ParticleEmitter>();
    if (!slides) {
        smoke.emits = false;
        squeal.SetVolume(Quickly(squeal.Volume(), 0.f));
    } else if (accel < 0.f || wheel.isBack) {
        if (!squeal.IsPlaying()) squeal.Play();
        smoke.emits = true;
        squeal.SetVolume(volume);
    }
}

// The squeal is heard from the wheel, and fades out by 50 metres.
void MotorControl::SetUpSqueal(Object& effect) {
    const Ref<SoundSource> authored = effect.Get<SoundSource>();
    SoundSource& squeal = authored ? *authored : effect.Add<SoundSource>();
    squeal.SetVolume(0.2f);
    squeal.SetFarDistance(50.f);
    squeal.SetReach(Reach::Point);
    squeal.SetDoppler(5.f);
}

// Needs a ground hit. A model centre 0.55 above the contact with a radius of 0.4 gives 0.15; a
// negative result means the wheel is sunk in.
float MotorControl::Clearance(const WheelComponent& wheel, Vec3 up) const {
    return Dot(wheel.wheel->Position() - wheel.collider->GroundHit()->point, up) - wheel.collider->Radius();
}

void MotorControl::RunEngine(float idleFactor) {
    const Parts parts = Authored();
    const MotorSetting& setting = parts.setting;
    // In neutral, or held on the brake in a low gear, the revs follow the throttle instead of the
    // wheels. Neutral uses the ratio of gear 0, so with an idleFactor of 1 full throttle heads for
    // 500 * 10 = 5000 rpm.
    const bool revsFreely = NeutralGear || (brake && currentGear < 2);
    float rpm = 0.f;
    float driven = 0.f;
    for (const WheelComponent& wheel : wheels) {
        if (!wheel.drive) continue;
        rpm += revsFreely ? idleFactor * setting.idleRPM * accel : wheel.collider->Rpm();
        ++driven;
    }

    const float ratio = setting.gears[static_cast<std::size_t>(currentGear)];
    // Averages the driven wheels and takes 5% of the new value, which smooths the revs. The
    // absolute value is for the negative reverse ratio, and the lower bound of 1 avoids dividing
    // by zero without driven wheels.
    motorRPM = motorRPM * 0.95f + std::abs(rpm / std::max(driven, 1.f) * ratio) * 0.05f;
    // Falling back below the line makes the revs bounce there. Towards a goal of 8000 they go
    // 5200, 5340, 5473, and then back to 5200.
    if (motorRPM > kRedLine) motorRPM = kAfterRedLine;
    // 2000 rpm falls in band 8, at full efficiency. The bound is needed because exactly 5500 rpm
    // would give band 22, one past the end.
    const auto band = std::min(static_cast<std::size_t>(motorRPM / efficiencyTableStep), efficiencyTable.size() - 1);
    for (const WheelComponent& wheel : wheels) {
        if (wheel.drive) Drive(wheel, curTorque * ratio * efficiencyTable[band]);
    }

    if (AIVScript->vehicleStatus == VehicleStatus::EmptyOff || !parts.sounds.IdleEngine) return;
    SoundSource& engine = *parts.sounds.IdleEngine;
    // The pitch is 0.6 at idle and 1.1 at shiftUpRPM with the default settings.
    engine.SetPitch(
        Clamp((motorRPM - setting.idleRPM) / (setting.shiftUpRPM - setting.idleRPM) * 0.5f + 0.6f, 0.f, 10.f));
    engine.SetVolume(MoveTowards(engine.Volume(), std::abs(accel) + 0.5f, 0.01f));
}

void MotorControl::Drive(const WheelComponent& wheel, float torque) {
    const MotorSetting& setting = Authored().setting;
    engine::Wheel& tyre = *wheel.collider;
    // Coasting sets the torque to 0, so the build-up starts afresh afterwards: T, 1.9T, 2.71T and
    // so on.
    const bool coasts = std::abs(tyre.Rpm()) > std::abs(wantedRPM) || brake || accel == 0.f || NeutralGear;
    const bool tooFast = speed >= (currentGear > 0 ? setting.LimitForwardSpeed : setting.LimitBackwardSpeed);
    // The torque builds up over the steps, to ten times the engine's.
    tyre.SetMotorTorque(coasts || tooFast ? 0.f : torque + 0.9f * tyre.MotorTorque());
    if (tooFast && !coasts) tyre.SetBrakeTorque(kOverspeedBrake);
}

// Full lock holds up to a speed equal to maxSteerAngle. With 25, a speed of 100 divides the angle
// by 4, leaving 6.25 degrees.
float MotorControl::SteerAngleOf(const WheelComponent& wheel) const {
    const float maxSteerAngle = Authored().setting.maxSteerAngle;
    return steer * wheel.maxSteer / Clamp(speed / maxSteerAngle, 1.f, maxSteerAngle);
}

// A crash still sounding is not restarted. The volume follows the unscaled speed, so 5 m/s gives
// 0.5 and 10 m/s or more gives 1.
void MotorControl::SoundCrash(bool volumeFirst) {
    SoundSource& crash = *Authored().sounds.crash;
    if (crash.IsPlaying()) return;
    if (!volumeFirst) crash.Play();
    crash.SetVolume(Clamp(myRigidbody->Speed() / 10.f, 0.1f, 1.f));
    if (volumeFirst) crash.Play();
}

// Relies on MeasureSpeed having run before the collision was resolved, since a stale record would
// throw the vehicle back into an older motion.
void MotorControl::Strike(const Contact& contact) {
    // While the player drives anything, every victim of every vehicle counts as the player's.
    if (const Ref<ICrashable> victim = contact.other.Self().Get<ICrashable>()) {
        // Without this, a walker, kinematic until now, would have stopped the vehicle dead as a wall would.
        myRigidbody->SetVelocity(velocityBeforeStep);
        myRigidbody->SetAngularVelocity(spinBeforeStep);
        // A walker who brushes a car at rest, or appears beside one, would otherwise fall dead as if run over.
        if (Length(velocityBeforeStep) < kLeastRunOverSpeed) return;
        victim->Crashable(myRigidbody->Velocity(), !GameControl::inputs->driving);
    }
}

}  // namespace game
