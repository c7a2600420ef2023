/*
 * Runs a four-wheeled car on top of MotorControl. OnCreate gives the base its wheels and their
 * first grip curves; each OnStep then measures speed, reads inputs, works through the wheels, and
 * last runs the engine and steers. Looseness is kept in slip and slip2, whose sum divides the
 * tyres' stiffness: the first follows the car's own driving, the second comes from touching other
 * cars and fades.
 */
#include "game/mission/driving/vehicle_control.h"

#include "engine/physics/physics.h"
#include "engine/physics/wheel.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSuddenLoss = 10.f;  // of speed, in one step
constexpr float kCoastingBrake = 1000.f;
constexpr float kDriftSlip = 5.f;
constexpr float kBumpSlip = 2.f;
constexpr float kMostBumpSlip = 10.f;
constexpr float kSteeringWheelLock = -120.f;  // degrees
constexpr float kAirborneWeight = 5000.f;     // newtons a wheel

Ref<VehicleControl> OtherCar(const Contact& contact) {
    // Searches from the root, so touching a child of a car finds the car.
    return contact.other.Self().Root().Get<VehicleControl>();
}

}  // namespace

MotorControl::Parts VehicleControl::Authored() const {
    return {carSetting,
            carWheels.setting,
            carSounds,
            carSetting.carPower,
            carParticles.brakeParticlePerfab,
            {carParticles.shiftParticle1, carParticles.shiftParticle2}};
}

void VehicleControl::OnCreate() {
    MotorControl::OnCreate();
    const ConnectWheel& models = carWheels.wheels;
    AddWheel(*models.frontRight, false, models.frontWheelDrive);
    AddWheel(*models.frontLeft, false, models.frontWheelDrive);
    AddWheel(*models.backRight, true, models.backWheelDrive);
    AddWheel(*models.backLeft, true, models.backWheelDrive);
    if (carSetting.carSteer) steerCurAngle = carSetting.carSteer->LocalRotation();

    for (const WheelComponent& wheel : wheels) {
        wheel.collider->SetForwardGrip(
            {2.f, wheel.collider->ForwardGrip().extremumValue, 20.f, 5000.f, carSetting.stiffness});
        GripCurve sideways = wheel.collider->SidewaysGrip();
        wheel.collider->SetSidewaysGrip(
            {sideways.extremumSlip, sideways.extremumValue, 2.f, 7500.f, carSetting.stiffness});
    }
}

void VehicleControl::OnStep() {
    MeasureSpeed();
    // A drop from 90 to 70 in one step sets slip to 6, which cuts the grip at once; Roll then
    // eases it back.
    if (speed < lastSpeed - kSuddenLoss && slip < 10.f) slip = lastSpeed / 15.f;
    lastSpeed = speed;
    // A bump of 10 takes 100 steps to fade.
    slip2 = MoveTowards(slip2, 0.f, 0.1f);
    myRigidbody->SetCenterOfMass(carSetting.shiftCentre);

    const bool drives = carWheels.wheels.frontWheelDrive || carWheels.wheels.backWheelDrive;
    ReadInputs(drives);
    if (!drives) accel = 0.f;
    if (carSetting.carSteer)
        carSetting.carSteer->SetLocalRotation(steerCurAngle * Euler(0.f, 0.f, steer * kSteeringWheelLock));
    RunGearbox(5.f, false);

    for (WheelComponent& wheel : wheels) {
        // Roll writes the brake torque, so it runs only where ApplyBrakes returned false.
        if (!ApplyBrakes(wheel, kDriftSlip)) Roll(wheel);
        SetGrip(wheel);
        RunNitro(std::abs(steer) < 0.2f, 1.f);
        Show(wheel);
    }
    RunEngine(1.f);

    const bool sluggish = brake || slip2 > kBumpSlip;
    for (const WheelComponent& wheel : wheels) {
        // Closes 2 percent of the gap a step: from 0 towards 30 degrees, the first step gives 0.6.
        const float eased = Lerp(wheel.collider->SteerAngle(), steer * wheel.maxSteer, 0.02f);
        wheel.collider->SetSteerAngle(sluggish ? eased : SteerAngleOf(wheel));
    }
}

void VehicleControl::Roll(WheelComponent& wheel) {
    wheel.collider->SetBrakeTorque(accel > 0.f && !NeutralGear ? 0.f : kCoastingBrake);
    // The value slip settles at. It belongs to the car, not the wheel, so four rolling wheels
    // close about 8 percent of the gap in one step.
    const float looseness = speed > 100.f ? std::abs(steer) + 1.f : (speed > 0.f ? 1.5f : 0.01f);
    slip = Lerp(slip, looseness, 0.02f);
}

void VehicleControl::SetGrip(const WheelComponent& wheel) const {
    GripCurve forward = wheel.collider->ForwardGrip();
    GripCurve sideways = wheel.collider->SidewaysGrip();
    // At slip 1.5 without a bump the tyres keep two thirds of their stiffness; a bump of 10 leaves
    // less than a tenth. The sum must not reach zero.
    forward.stiffness = sideways.stiffness = carSetting.stiffness / (slip + slip2);
    sideways.extremumSlip = 0.3f + std::abs(steer);
    // Feeds on its own last value: from 1 at speed 100 it becomes 2, then 3, the cap; below 50 it
    // sinks back to 1.
    sideways.extremumValue = Clamp(sideways.extremumValue * speed / 50.f, 1.f, 3.f);
    wheel.collider->SetForwardGrip(forward).SetSidewaysGrip(sideways);
}

void VehicleControl::Show(WheelComponent& wheel) {
    Spin(wheel);
    wheel.rotation2 = Lerp(wheel.rotation2, wheel.collider->SteerAngle(), 0.1f);
    ShowSkid(wheel, wheel.collider->IsGrounded(), 0.3f);

    const Vec3 place = wheel.wheel->LocalPosition();
    float height = wheel.startPos.y - carWheels.setting.Distance;
    if (wheel.collider->IsGrounded()) {
        height = Clamp(place.y - Clearance(wheel, Self().Up() / Self().Scale().x), -10.f, wheel.pos_y);
    } else {
        // Added for each wheel off the ground, so a car wholly in the air is pressed down with
        // 20000 newtons.
        myRigidbody->AddForce(kDown * kAirborneWeight);
    }
    wheel.wheel->SetLocalPosition(WithY(place, height)).SetLocalRotation(Euler(wheel.rotation, wheel.rotation2, 0.f));
}

void VehicleControl::OnContactEnter(const Contact& contact) {
    SoundCrash(true);
    if (const Ref<VehicleControl> other = OtherCar(contact)) {
        other->slip2 = std::min(Length(contact.relativeVelocity), kMostBumpSlip);
        // So that neither climbs the other.
        myRigidbody->SetAngularVelocity(myRigidbody->AngularVelocity() * Vec3{-0.5f, 0.5f, -0.5f});
        myRigidbody->SetVelocity(myRigidbody->Velocity() * Vec3{1.f, 0.5f, 1.f});
    }
    Strike(contact);
}

void VehicleControl::OnContactStay(const Contact& contact) {
    // Replaces a stronger bump too. Exactly 2 does not make the steering sluggish, which takes
    // more than that.
    if (const Ref<VehicleControl> other = OtherCar(contact)) other->slip2 = kBumpSlip;
}

}  // namespace game
