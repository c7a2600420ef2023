/*
 * Provides the seated poses and the clips for getting into and out of cars, motorbikes and
 * helicopters. `Sitting` turns a vehicle's measures into a pose about a seat point, and
 * `AtTheWheel` and `OnMotorbike` refine it. The car and motorbike clips are short pieces meant to
 * follow each other, so one piece ends in the stance that the next begins with. The helicopter
 * clips instead move the body from the door to the seat themselves.
 */
#include "content/art/people/motion/seated.h"

#include "content/art/people/motion/ground.h"
#include "content/art/vehicles/helicopter.h"

namespace content::people {

using namespace engine;
using vehicles::Across;

namespace {

constexpr float kHipHeight = 0.98f;  // in the bind pose

Stance ReachingOut(Vec3 hand) {
    return Standing().Hips(0.f, -0.05f, 0.04f).Torso(10.f, 14.f).Head(12.f).Left(Reach{hand});
}

Vec3 HelicopterSeat() {
    return vehicles::kHelicopter.seat - vehicles::kHelicopter.entry;
}

Stance InHelicopter() {
    // The pose is built along the helicopter's axes and then turned left about the model's origin,
    // because the person faces the door. A seat to the right thereby ends up in front. `Spun`
    // turns the whole pose, so the seat offset must not be turned beforehand.
    return AtTheWheel(HelicopterSeat()).Spun(-90.f);
}

Stance AtHelicopterDoor() {
    return Standing().Hips(0.f, -0.03f, 0.1f).Torso(4.f, -15.f).Right(Reach{{0.1f, 1.4f, 0.7f}});
}

Stance OnHelicopterStep() {
    // Halfway to the seat and at 70% of its height. The left leg goes by angles, so that no foot
    // is held to the ground as the body rises.
    return Ducking().Shifted(HelicopterSeat() * Vec3{0.5f, 0.7f, 0.5f}).Left(Bend{25.f, 50.f}).Spun(-90.f);
}

}  // namespace

Stance Sitting(const vehicles::Seating& seating, Vec3 seat) {
    // `Shifted` counts from the bind pose, so its hip height is taken off to bring the hips to an
    // actual point: hips wanted at 0.5 m need a shift of -0.48.
    return Stance{}
        .Shifted(seat + seating.hips - kUp * kHipHeight)
        .Right(Reach{seat + seating.hand})
        .Left(Reach{seat + Across(seating.hand)})
        .Right(Plant{seat + seating.foot, 8.f, -20.f})
        .Left(Plant{seat + Across(seating.foot), -8.f, -20.f});
}

Stance Ducking() {
    return Standing()
        .Hips(0.1f, -0.42f, -0.05f)
        .Pelvis(10.f, 0.f, -8.f)
        .Torso(32.f)
        .Head(25.f)
        .Left(Swing{55.f, 60.f, 30.f})
        .Right(Swing{50.f, 50.f, 10.f})
        .Right(Bend{85.f, 70.f, 22.f});
}

Stance SwingingALegOver() {
    return Standing()
        .Hips(0.05f, -0.02f, 0.f)
        .Pelvis(30.f, 10.f, 14.f)
        .Torso(14.f)
        .Both(Swing{65.f, 25.f, 14.f})
        .Right(Bend{-15.f, 70.f, 62.f});
}

Stance AtTheWheel(Vec3 seat) {
    return Sitting(vehicles::kCabinSeating, seat).Pelvis(-28.f).Torso(12.f);
}

Stance OnMotorbike(Vec3 seat) {
    // The feet are planted again on the same pegs because `Sitting` rests them on their heels,
    // with a roll of -20; a rider stands on the balls, with 20.
    const Vec3 peg = vehicles::kMotorbikeSeating.foot;
    return Sitting(vehicles::kMotorbikeSeating, seat)
        .Pelvis(26.f)
        .Torso(18.f)
        .Right(Plant{seat + peg, 12.f, 20.f})
        .Left(Plant{seat + Across(peg), -12.f, 20.f});
}

Clip OpenCarDoor() {
    // The last reach is the first key of `EnterCar`. Change both together, or the hand jumps
    // between the clips.
    return Animate(
        "OpenCarDoor",
        {{0.f, Standing()}, {0.24f, ReachingOut({-0.25f, 0.98f, 0.55f})}, {0.45f, ReachingOut({-0.5f, 1.f, 0.15f})}});
}

Clip EnterCar() {
    return Animate(
        "EnterCar",
        {{0.f, ReachingOut({-0.5f, 1.f, 0.15f})}, {0.3f, Ducking()}, {0.62f, AtTheWheel()}, {0.8f, AtTheWheel()}});
}

Clip PullCarDoor() {
    const Stance leaning = AtTheWheel().Torso(16.f, -20.f, 14.f).Head(0.f, -40.f).Left(Reach{{-0.75f, 0.55f, 0.3f}});
    return Animate("PullCarDoor", {{0.f, AtTheWheel()}, {0.2f, leaning}, {0.45f, AtTheWheel()}});
}

Clip SitInCar() {
    // The sway is around 12, the torso pitch of `AtTheWheel`, and is zero at phase 0, so the loop
    // starts in the pose that `EnterCar` and `PullCarDoor` end in.
    return Cycle("SitInCar", 1.f, [](float phase) { return AtTheWheel().Torso(12.f + 0.6f * Wave(phase)); });
}

Clip LeaveCar() {
    const Stance pushing = AtTheWheel().Head(0.f, -45.f).Left(Reach{{-0.6f, 0.55f, 0.3f}});
    return Animate("LeaveCar", {{0.f, AtTheWheel()}, {0.25f, pushing}, {0.55f, Ducking()}, {1.f, Standing()}});
}

Clip PushCarDoor() {
    return Animate("PushCarDoor", {{0.f, Standing()},
                                   {0.16f, ReachingOut({-0.5f, 1.f, 0.2f})},
                                   {0.4f, ReachingOut({-0.25f, 0.98f, 0.55f})},
                                   {0.8f, Standing()}});
}

Clip MountMotorbike() {
    return Animate("MountMotorbike", {{0.f, Standing()}, {0.35f, SwingingALegOver()}, {0.75f, OnMotorbike()}});
}

Clip SitOnMotorbike() {
    return Cycle("SitOnMotorbike", 1.f, [](float phase) { return OnMotorbike().Torso(18.f + 0.8f * Wave(phase)); });
}

Clip LeaveMotorbike() {
    return Animate("LeaveMotorbike", {{0.f, OnMotorbike()}, {0.4f, SwingingALegOver()}, {0.75f, Standing()}});
}

Clip BoardHelicopter() {
    // The door stance is not spun but the step is, so the quarter turn happens between 0.9 and
    // 1.15 s.
    return Animate("BoardHelicopter", {{0.f, Standing()},
                                       {0.5f, AtHelicopterDoor()},
                                       {0.9f, AtHelicopterDoor()},
                                       {1.15f, OnHelicopterStep()},
                                       {1.45f, InHelicopter()}});
}

Clip LeaveHelicopter() {
    return Animate("LeaveHelicopter", {{0.f, InHelicopter()},
                                       {0.25f, InHelicopter()},
                                       {0.5f, OnHelicopterStep()},
                                       {0.8f, Standing()},
                                       {1.2f, Standing()}});
}

}  // namespace content::people
