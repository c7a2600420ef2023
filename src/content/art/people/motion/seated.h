#pragma once

#include "content/art/people/motion/posing.h"
#include "content/art/vehicles/measures.h"

// Getting into vehicles, sitting in them, and getting out. The game carries the person's object between the door and
// the seat, so each clip poses the body about wherever that is by then.
namespace content::people {

/// `seat` is where the vehicle's seat point is.
Stance Sitting(const vehicles::Seating& seating, engine::Vec3 seat);
Stance AtTheWheel(engine::Vec3 seat = engine::kZero);
Stance OnMotorbike(engine::Vec3 seat = engine::kZero);
/// Under a door frame, with the right leg already over the sill.
Stance Ducking();
Stance SwingingALegOver();

engine::Clip OpenCarDoor();
engine::Clip EnterCar();
engine::Clip PullCarDoor();
/// A loop.
engine::Clip SitInCar();
engine::Clip LeaveCar();
engine::Clip PushCarDoor();

engine::Clip MountMotorbike();
/// A loop.
engine::Clip SitOnMotorbike();
engine::Clip LeaveMotorbike();

/// In these the object stays on the ground by the door, facing it, and the body goes to the seat.
engine::Clip BoardHelicopter();
engine::Clip LeaveHelicopter();

}  // namespace content::people
