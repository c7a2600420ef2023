/*
 * Builds the clips that take a body between the ground beside a vehicle and its seat, out of small
 * functions that return key stances. Positions start from `SeatFromDoor`, the offset from where
 * the person stands to the seat point, and the seated poses take that offset as an argument. The
 * ways in and out share their middle stances in different orders, so changing one such stance
 * shows in several clips. Door times come from the header's constants, and nothing is kept between
 * calls.
 */
#include "content/art/people/motion/riding.h"

#include "content/art/people/motion/ground.h"
#include "content/art/people/motion/seated.h"
#include "content/art/vehicles/tank.h"
#include "content/art/vehicles/two_wheelers.h"

namespace content::people {

using namespace engine;
using vehicles::Across;

namespace {

// Each branch of `GetOut` ends at this time, which is the 0.7 of the 2 s `Seated` loop. Keep it
// above 1.1, the latest key placed before it.
constexpr float kExitSeconds = 1.4f;

Stance Astride(Vec3 seat, float steer, float crankPhase) {
    const vehicles::Seating& seating = vehicles::kBicycleSeating;
    // At phase 0 this is one crank length forward, so the cranks are level with the right pedal in
    // front; at 0.25 it points straight down. The left foot gets the negative, half a turn away.
    const Vec3 pedal = Vec3{0.f, -Wave(crankPhase), Crest(crankPhase)} * vehicles::kCrankLength;
    // Steering right draws the right hand back and sends the left one forward by as much, 12 cm at
    // a `steer` of 1.
    const Vec3 turn = kBack * (0.12f * steer);
    // `Plant` wants the point under the ankle, so this sets the ankle 10 cm behind the pedal and
    // leaves the ball of the foot on it.
    const Vec3 ballToAnkle = kBack * 0.1f;
    return Sitting(seating, seat)
        .Pelvis(30.f)
        .Torso(16.f, 8.f * steer)
        .Head(0.f, 20.f * steer)
        .Right(Reach{seat + seating.hand + turn})
        .Left(Reach{seat + Across(seating.hand) - turn})
        .Right(Plant{seat + seating.foot + pedal + ballToAnkle, 0.f, 10.f})
        .Left(Plant{seat + Across(seating.foot) - pedal + ballToAnkle, 0.f, 10.f});
}

Stance RidingAt(Ride ride, Vec3 seat) {
    switch (ride) {
        case Ride::Motorbike: return OnMotorbike(seat);
        case Ride::Bicycle: return Astride(seat, 0.f, 0.f);
        default: return AtTheWheel(seat);
    }
}

Stance InSeat(Ride ride) {
    return RidingAt(ride, SeatFromDoor(ride));
}

Stance SlumpedAt(Ride ride, Vec3 seat) {
    // Giving the arms as angles replaces the points that held the hands on the controls, so they
    // now follow the chest down. The feet stay planted.
    return RidingAt(ride, seat).Torso(52.f, 0.f, 10.f).Head(65.f, 15.f).Both(Swing{25.f, 15.f, 6.f});
}

/// With nothing planted, so that it can be put anywhere.
Stance Tucked(float pitch, Vec3 hips) {
    // The torso is relative to the pelvis but the head is in the model's space, so only the head
    // has to add `pitch`. At a pitch of 30 the chest comes to 70 and the head to 85.
    return Stance{}
        .Hips(hips.x, hips.y, hips.z)
        .Pelvis(pitch)
        .Torso(40.f)
        .Head(pitch + 55.f)
        .Both(Swing{70.f, 80.f, 15.f})
        .Both(Bend{105.f, 115.f, 8.f});
}

Stance Crouching() {
    return Standing().Hips(0.f, -0.45f, -0.1f).Pelvis(35.f).Torso(20.f).Both(Swing{45.f, 30.f, 20.f});
}

Stance Sprawled() {
    // The head repeats the pelvis's yaw of 60 because it does not inherit it.
    return Stance{}
        .Hips(0.f, -0.85f, 0.f)
        .Pelvis(-86.f, 60.f)
        .Head(-80.f, 60.f)
        .Both(Swing{10.f, 30.f, 55.f})
        .Left(Bend{25.f, 45.f, 10.f})
        .Right(Bend{8.f, 12.f, 14.f});
}

Stance Toppling(Vec3 seat) {
    // The zero drops the seat's height, so the hips are always 0.3 m below the bind pose, while
    // 55% of the sideways and 80% of the forward distance to the seat remains.
    return Stance{}
        .Shifted(seat * Vec3{0.55f, 0.f, 0.8f} + kDown * 0.3f)
        .Pelvis(-15.f, 20.f, 50.f)
        .Head(-10.f, 20.f, 50.f)
        .Both(Swing{70.f, 30.f, 40.f})
        .Both(Bend{50.f, 60.f, 12.f});
}

Stance OpeningDoor() {
    return Standing().Torso(8.f, 20.f).Head(10.f, 35.f).Right(Reach{{0.42f, 0.98f, 0.2f}});
}

Stance HoldingDoor() {
    return Standing().Torso(6.f, 10.f).Head(12.f, 40.f).Left(Reach{{-0.05f, 1.05f, 0.5f}});
}

Stance InTheDoorway() {
    return Ducking().Shifted({0.35f, 0.08f, 0.15f}).Left(Plant{{0.25f, 0.f, 0.15f}});
}

Stance PullingDoor() {
    const Vec3 seat = SeatFromDoor(Ride::Car);
    return InSeat(Ride::Car).Torso(16.f, -20.f, 14.f).Head(0.f, -40.f).Left(Reach{seat + Vec3{-0.7f, 0.55f, 0.3f}});
}

Stance LegOver(Ride ride) {
    return SwingingALegOver().Shifted(SeatFromDoor(ride) * 0.4f).Left(Plant{{0.2f, 0.f, 0.f}});
}

/// The stages of the way from the ground to a tank's hatch.
Stance OnTank(int stage) {
    // Offsets of the hips from the bind pose, rising to the hatch. `stage` indexes them directly
    // and must be 0, 1 or 2.
    const Vec3 hips[] = {{0.35f, 0.35f, 0.f}, {1.f, 1.15f, 0.f}, {2.3f, 1.95f, -0.2f}};
    return Tucked(15.f, hips[stage]).Head(10.f).Left(Bend{45.f, 70.f, 10.f});
}

std::vector<Keyframe<Stance>> FallingOutDead(Ride ride, Vec3 restingPlace) {
    // Here `seat` is measured from where the body will lie, and `restingPlace` says where that is
    // in the clip's space. With `kThrownClear` the two cancel and the slump is at `SeatFromDoor`;
    // with zero the body comes to lie at the origin. `Toppling` scales its seat, so it must get
    // the bare one and be shifted afterwards. Moving the hips alone is enough for the last two
    // stances, as their limbs go by angles.
    const Vec3 seat = SeatFromDoor(ride) - kThrownClear;
    const Stance slumped = SlumpedAt(ride, seat + restingPlace);
    const Stance lying = Sprawled().Shifted(restingPlace);
    return {{0.f, slumped},
            {0.35f, slumped},
            {0.65f, Toppling(seat).Shifted(restingPlace), Ease::InQuad},
            {0.95f, lying, Ease::Linear},
            {1.7f, lying}};
}

Clip WayIn(Symbol name, const std::vector<Keyframe<Stance>>& keys) {
    // The event is placed by phase and not in seconds, so it moves along when the keys are
    // retimed: 0.95 of the car's 1.9 s is 1.805 s, just before the door is shut.
    return Animate(name, keys).Event(kSeatedPhase, "StartTweak");
}

}  // namespace

Vec3 SeatFromDoor(Ride ride) {
    switch (ride) {
        case Ride::Car: return {1.f, 0.3f, 0.15f};
        case Ride::Motorbike: return vehicles::kMotorbike.seat - vehicles::kMotorbike.entry;
        case Ride::Bicycle: return vehicles::kBicycle.seat - vehicles::kBicycle.entry;
        case Ride::Tank: break;
    }
    return vehicles::kTank.seat - vehicles::kTank.entry;
}

Stance Riding(Ride ride) {
    return RidingAt(ride, kZero);
}

Stance Slumped(Ride ride) {
    return SlumpedAt(ride, kZero);
}

Clip GetIn(Ride ride) {
    const Stance seated = InSeat(ride);
    // The bicycle leaves the switch to use plain `Animate`, because `WayIn` would add the event.
    // The tank's second `seated` key holds the pose while the event passes.
    switch (ride) {
        case Ride::Car:
            return WayIn("GetInCar", {{0.f, Standing()},
                                      {0.2f, OpeningDoor()},
                                      {kDoorOnTheWayIn.open, HoldingDoor()},
                                      {0.9f, InTheDoorway()},
                                      {1.3f, seated},
                                      {1.55f, PullingDoor()},
                                      {kDoorOnTheWayIn.shut, seated}});
        case Ride::Tank:
            return WayIn("GetInTank", {{0.f, Standing()},
                                       {0.35f, OnTank(0)},
                                       {0.75f, OnTank(1)},
                                       {1.25f, OnTank(2)},
                                       {1.7f, seated},
                                       {1.9f, seated}});
        case Ride::Motorbike:
            return WayIn("GetOnMotorbike", {{0.f, Standing()}, {0.35f, LegOver(ride)}, {kMountSeconds, seated}});
        case Ride::Bicycle: break;
    }
    return Animate("GetOnBicycle", {{0.f, Standing()}, {0.35f, LegOver(ride)}, {kMountSeconds, seated}});
}

Clip Hijack() {
    const Stance grabbing = Standing()
                                .Hips(0.15f, -0.12f, 0.f)
                                .Pelvis(20.f, 45.f)
                                .Torso(20.f, 25.f)
                                .Head(15.f, 80.f)
                                .Both(Swing{75.f, 15.f});
    // The head's yaw has to keep up with the pelvis and torso together: 80 and 55 make 135, so 150
    // is a glance 15 degrees past the chest. A small head yaw here would twist the neck backwards.
    const Stance heaving = Standing()
                               .Hips(-0.1f, -0.08f, -0.1f)
                               .Pelvis(0.f, 80.f)
                               .Torso(5.f, 55.f)
                               .Head(10.f, 150.f)
                               .Both(Swing{60.f, 30.f});
    return WayIn("Hijack", {{0.f, Standing()},
                            {0.2f, OpeningDoor()},
                            {kDoorOnTheWayIn.open, grabbing},
                            {0.85f, heaving},
                            {1.3f, InTheDoorway()},
                            {1.65f, PullingDoor()},
                            {kDoorOnTheWayIn.shut, InSeat(Ride::Car)}});
}

Clip Seated(Ride ride) {
    return Animate("Seated", {{0.f, InSeat(ride)}, {2.f, InSeat(ride)}}).Looping();
}

Clip GetOut(Ride ride) {
    const Stance seated = InSeat(ride);
    if (ride == Ride::Tank) {
        return Animate("GetOutOfTank", {{0.f, seated},
                                        {0.35f, OnTank(2)},
                                        {0.75f, OnTank(1)},
                                        {1.05f, Crouching(), Ease::InQuad},
                                        {kExitSeconds, Standing()}});
    }
    if (ride == Ride::Car) {
        return Animate("GetOutOfCar", {{0.f, seated},
                                       {kDoorOnTheWayOut.open, PullingDoor()},
                                       {0.7f, InTheDoorway()},
                                       {1.1f, HoldingDoor()},
                                       {kExitSeconds, Standing()}});
    }
    // Standing twice fills the time up to `kExitSeconds`, so getting off a two-wheeler takes as
    // long as leaving a car or a tank.
    return Animate("GetOff", {{0.f, seated}, {0.5f, LegOver(ride)}, {1.f, Standing()}, {kExitSeconds, Standing()}});
}

Clip JumpOutOfCar() {
    std::vector<Keyframe<Stance>> keys{{0.f, InSeat(Ride::Car)}, {0.25f, Tucked(30.f, {0.3f, -0.3f, 0.f})}};
    constexpr int kThirds = 6;  // two somersaults
    // Each key turns the pelvis 120 degrees, less than half a turn, so the way round is
    // unambiguous. The last is at 1.15 s with a pitch of 750, which is 30 after two full turns and
    // so close to the 35 of `Crouching`.
    for (int third = 1; third <= kThirds; ++third) {
        const auto turned = static_cast<float>(third);
        keys.push_back({0.25f + 0.15f * turned, Tucked(30.f + 120.f * turned, kDown * 0.52f), Ease::Linear});
    }
    keys.push_back({1.3f, Crouching()});
    keys.push_back({1.6f, Standing()});
    return Animate("JumpOutOfCar", keys);
}

Clip JumpOffMotorbike() {
    return Animate("JumpOffMotorbike", {{0.f, InSeat(Ride::Motorbike)},
                                        {0.18f, Tucked(10.f, {0.3f, 0.25f, 0.f})},
                                        {0.4f, Crouching(), Ease::InQuad},
                                        {0.75f, Standing()}});
}

Clip ThrownOut(Ride ride) {
    const Vec3 seat = SeatFromDoor(ride) - kThrownClear;
    // A car's driver is grabbed when the door is open, at 0.5 s, the same moment as the grabbing
    // key in `Hijack`. Elsewhere it is almost at once. The later keys are fixed, so `grabbed +
    // 0.6f` must stay below 1.8.
    const float grabbed = ride == Ride::Car ? kDoorOnTheWayIn.open : 0.05f;
    return Animate("ThrownOut", {{0.f, RidingAt(ride, seat)},
                                 {grabbed, RidingAt(ride, seat).Head(0.f, -50.f)},
                                 {grabbed + 0.3f, Toppling(seat), Ease::InQuad},
                                 {grabbed + 0.6f, Sprawled(), Ease::Linear},
                                 {1.8f, Sprawled().Torso(15.f)},
                                 {2.4f, Crouching()},
                                 {3.f, Standing()}});
}

Clip FallOutDead(Ride ride) {
    return Animate("FallOutDead", FallingOutDead(ride, kZero));
}

Clip DieAtTheWheel(Ride ride) {
    return Animate("DieAtTheWheel", FallingOutDead(ride, kThrownClear));
}

Clip Pedal(float steer) {
    return Cycle("Pedal", 2.2f, [steer](float phase) { return Astride(SeatFromDoor(Ride::Bicycle), steer, phase); });
}

Clip Coast(float steer) {
    // The phase is ignored and the cranks rest level, which is also the pose in which `Pedal`
    // begins.
    return Cycle("Coast", 1.f, [steer](float) { return Astride(SeatFromDoor(Ride::Bicycle), steer, 0.f); });
}

}  // namespace content::people
