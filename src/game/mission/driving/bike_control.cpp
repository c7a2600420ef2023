/*
 * Drives a motorbike on top of what MotorControl does for every motor vehicle. In each physics
 * step OnStep takes speed and inputs, then brakes or rolls each wheel, sets the back tyre's grip,
 * runs nitro and engine, and poses the wheels. Between steps OnFrame eases the steering into a
 * lean and lets Balance right the body and rear the model. The two halves meet in a few fields:
 * `shifting` from the step feeds the wheelie, `Wheelie` lifts the front wheel off the ground for
 * the step, and `crash` turns balancing off in both.
 */
#include "game/mission/driving/bike_control.h"

#include <tuple>

#include "engine/physics/physics.h"
#include "engine/physics/wheel.h"
#include "engine/render/light.h"
#include "engine/scene/time.h"
#include "game/mission/driving/skidmarks.h"
#include "game/mission/traffic/ai_vehicle.h"

namespace game {

using namespace engine;

namespace {

constexpr float kCoastingBrake = 3000.f;
constexpr float kBrakeLightIntensity = 8.f;
constexpr float kAirborneWeight = 10000.f;  // newtons a wheel
constexpr Vec3 kAirborneCentre{0.f, 0.2f, 0.f};

}  // namespace

MotorControl::Parts BikeControl::Authored() const {
    return {bikeSetting,
            bikeWheels.setting,
            bikeSounds,
            bikeSetting.bikePower,
            bikeParticles.brakeParticlePrefab,
            {bikeParticles.shiftParticle1, bikeParticles.shiftParticle2}};
}

void BikeControl::OnCreate() {
    MotorControl::OnCreate();
    if (AIVScript->vehicleStatus == VehicleStatus::EmptyOff) {
        for (const Ref<Light>& light : bikeLights.brakeLights) light->SetEnabled(false);
    }
    if (bikeSetting.bikeSteer) SteerRotation = bikeSetting.bikeSteer->LocalRotation();

    // The front wheel has to be added first: OnFrame reads the handlebar's angle from
    // wheels.front(), and Show tests front and back by their place in the list.
    const ConnectWheel& models = bikeWheels.wheels;
    for (auto [model, axle, isBack] : {std::tuple{models.wheelFront, models.AxleFront, false},
                                       std::tuple{models.wheelBack, models.AxleBack, true}}) {
        WheelComponent& wheel = AddWheel(*model, isBack, isBack);
        wheel.axle = axle;
        wheel.startPos = axle->LocalPosition();
        wheel.pos_y = wheel.startPos.y;
    }
    for (const WheelComponent& wheel : wheels) {
        Object& mount = wheel.collider->Self();
        // On the centre line but still one ahead of the other: both under the middle, the bike pitched some 20 degrees
        // nose to tail at full lock and traffic bikes rode over the kerb.
        mount.SetLocalPosition(mount.LocalPosition() * Vec3{0.f, 1.f, 1.f});
        wheel.collider->SetForwardGrip({0.4f, 1.f, 0.8f, 0.5f, bikeSetting.stiffness});
        wheel.collider->SetSidewaysGrip({0.2f, 1.f, 0.5f, 0.75f, bikeSetting.stiffness});
    }
}

void BikeControl::OnFrame() {
    MotorControl::OnFrame();
    steer2 = LerpAngle(steer2, -steer * bikeSetting.maxSteerAngle, time::Delta() * 10.f);
    // The lean follows the eased steering and grows with speed up to 100. With the default
    // settings and full steer, steer2 settles at 30 degrees either way, so the lean heads for 30 *
    // 1.5 * 0.5 = 22.5 degrees at speed 50, for 45 from speed 100 on, and for none at a
    // standstill.
    MotorRotation =
        LerpAngle(MotorRotation, steer2 * bikeSetting.maxTurn * Clamp01(speed / 100.f), time::Delta() * 5.f);
    // Built from the rest rotation in each frame, so the turns do not add up.
    if (bikeSetting.bikeSteer) {
        bikeSetting.bikeSteer->SetLocalRotation(SteerRotation * Euler(0.f, wheels.front().collider->SteerAngle(), 0.f));
    }
    if (crash) {
        // A fallen bike's model must lie exactly as its body does, so lean and wheelie are
        // dropped.
        bikeSetting.MainBody->SetLocalRotation(kNoRotation);
        Wheelie = 0.f;
    } else {
        Balance();
    }
}

void BikeControl::Balance() {
    Wheelie = Clamp(Wheelie, 0.f, bikeSetting.maxWheelie);
    const float rearing = bikeSetting.speedWheelie * time::Delta();
    // The faster the bike, the slower it rears: at the default 30 degrees a second it gains 60 a
    // second at speed 25 and 15 at speed 100. Without nitro it comes down at 78 a second whatever
    // the speed.
    Wheelie = shifting ? Wheelie + rearing / (speed / 50.f) : MoveTowards(Wheelie, 0.f, rearing * 2.6f);

    const float roll = EulerAngles(Self().LocalRotation()).z;
    // The nearer of the two level poses is the target: a roll of 350 is brought to 0, one of 200
    // to 180.
    flipRotate = roll > 90.f && roll < 270.f ? 180.f : 0.f;
    const float righting = AngleDifference(roll, flipRotate);
    deltaRotation1 = Euler(-Wheelie, 0.f, MotorRotation + righting);
    deltaRotation2 = Euler(0.f, 0.f, righting);
    myRigidbody->TurnTo(Self().Rotation() * deltaRotation2);
    bikeSetting.MainBody->SetLocalRotation(deltaRotation1);
}

void BikeControl::OnStep() {
    MeasureSpeed();
    // Set anew in every step, because Show moves the centre of mass while both wheels are in the
    // air. After a crash the z lock goes and the centre returns to the origin, so that the bike
    // can topple.
    myRigidbody->SetLocks({.z = !crash}).SetCenterOfMass(crash ? kZero : bikeSetting.shiftCentre);
    ReadInputs(true);
    if (crash && ObeysKeyboard()) ReleaseInputs();
    // ShineBrakeLights lights up below speed 1, so a parked bike would undo the switching off in
    // OnCreate.
    if (AIVScript->vehicleStatus != VehicleStatus::EmptyOff) ShineBrakeLights();
    RunGearbox(1.f, true);

    for (WheelComponent& wheel : wheels) {
        // One of the two colliders is on at a time: the suspension's while riding, the model's own
        // once the bike has fallen.
        wheel.collider->SetEnabled(!crash);
        wheel.wheel->Get<Collider>()->SetEnabled(crash);
        if (!ApplyBrakes(wheel, bikeSetting.slipBrake)) Roll(wheel);
        if (wheel.isBack) {
            GripCurve forward = wheel.collider->ForwardGrip();
            GripCurve sideways = wheel.collider->SidewaysGrip();
            // Only the back tyre loses grip. A slip of 3 leaves a third of the stiffness, and Roll
            // then brings slip back towards 1, which is full grip.
            forward.stiffness = sideways.stiffness = bikeSetting.stiffness / slip;
            wheel.collider->SetForwardGrip(forward).SetSidewaysGrip(sideways);
        }
        shifting = RunNitro(true, 0.3f);
        Show(wheel);
    }
    RunEngine(2.f);
    for (const WheelComponent& wheel : wheels) wheel.collider->SetSteerAngle(SteerAngleOf(wheel));
}

void BikeControl::ShineBrakeLights() {
    for (const Ref<Light>& light : bikeLights.brakeLights) {
        // Covers a tenth of the gap in each step: from dark 0.8, then 1.52, towards 8.
        light->intensity = Lerp(light->intensity, accel < 0.f || speed < 1.f ? kBrakeLightIntensity : 0.f, 0.1f);
        light->SetEnabled(light->intensity != 0.f);
    }
}

void BikeControl::Roll(WheelComponent& wheel) {
    wheel.collider->SetBrakeTorque(accel == 0.f ? kCoastingBrake : 0.f);
    slip = Lerp(slip, 1.f, 0.02f);
}

void BikeControl::Show(WheelComponent& wheel) {
    Spin(wheel);
    wheel.wheel->SetLocalRotation(Euler(wheel.rotation, 0.f, 0.f));
    // The body stays level in a wheelie, so the front collider may still touch the road while the
    // model's wheel is up. Any wheelie therefore counts the front wheel as off the ground, which
    // also stops its skid marks.
    grounded = wheel.collider->IsGrounded() && (wheel.isBack || Wheelie == 0.f);
    ShowSkid(wheel, grounded, Clamp(speed / 60.f, 0.f, 0.5f));
    // Without this check, a bike spawned after the scene began, which has none, would end the game.
    if (const Ref<WheelSkidmarks> marks = wheel.collider->Self().Get<WheelSkidmarks>()) marks->SetEnabled(grounded);

    Object& axle = *wheel.axle;
    const float travel = bikeWheels.setting.Distance;
    // A wheel off the ground hangs at the lowest point of its travel. One on the ground stays
    // within Distance of its start: with a start of 0.5 and a Distance of 0.2, between 0.3 and
    // 0.7.
    float height = wheel.startPos.y - travel;
    if (grounded) {
        height = Clamp(axle.LocalPosition().y - Clearance(wheel, Self().Up()), height, wheel.startPos.y + travel);
        myRigidbody->SetAngularDrag(crash ? 0.f : 10.f);
    } else if (!wheels.front().collider->IsGrounded() && !wheels.back().collider->IsGrounded()) {
        // Asks the colliders and not `grounded`, so that a wheelie is not taken for a jump. Each
        // wheel passes here, so a bike in the air is pushed down with 20000 N in all.
        myRigidbody->SetCenterOfMass(kAirborneCentre).SetAngularDrag(1.f).AddForce(kDown * kAirborneWeight);
    }
    axle.SetLocalPosition(WithY(axle.LocalPosition(), height));
}

}  // namespace game
