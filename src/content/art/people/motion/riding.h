#pragma once

#include "content/art/people/motion/posing.h"

// The ways into and out of the city's vehicles. The person's object stays on the ground beside the vehicle and faces
// the way that it does, so it is the hips that travel. All are for its left side.
namespace content::people {

enum class Ride { Car, Motorbike, Bicycle, Tank };

/// From where the person stands to the seat point. That of a car is for one of middling height.
engine::Vec3 SeatFromDoor(Ride ride);
/// From there to where a driver who is thrown out comes to lie.
inline constexpr engine::Vec3 kThrownClear{-0.7f, 0.f, -1.3f};
/// How far along a car's way in its door is open, and shut again; and the same for the way out. In seconds.
struct DoorTimes {
    float open;
    float shut;
};
inline constexpr DoorTimes kDoorOnTheWayIn{0.5f, 1.9f};
inline constexpr DoorTimes kDoorOnTheWayOut{0.35f, 1.5f};
inline constexpr float kMountSeconds = 0.75f;

/// About the seat point.
Stance Riding(Ride ride);
Stance Slumped(Ride ride);

/// All but the bicycle's send "StartTweak" at this phase.
inline constexpr float kSeatedPhase = 0.95f;
engine::Clip GetIn(Ride ride);
engine::Clip Hijack();
/// A loop, 2 s long: the player has control again after 0.7 of that, when `GetOut` ends.
engine::Clip Seated(Ride ride);
engine::Clip GetOut(Ride ride);
/// A dive and a roll, and a hop.
engine::Clip JumpOutOfCar();
engine::Clip JumpOffMotorbike();
/// Slumps, topples out, and stays lying at `kThrownClear`.
engine::Clip DieAtTheWheel(Ride ride);

/// These two are about the point `kThrownClear`.
engine::Clip ThrownOut(Ride ride);
engine::Clip FallOutDead(Ride ride);

/// One turn of the cranks, from level. `steer` is in -1..1.
engine::Clip Pedal(float steer);
engine::Clip Coast(float steer);

}  // namespace content::people
