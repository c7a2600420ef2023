#pragma once

#include "content/art/people/cast.h"
#include "content/art/vehicles/cars.h"
#include "content/sound/sounds.h"
#include "engine/scene/template.h"

// The vehicles of the open city, and their drivers. All must be taken from the pool, in a scene that has the player's
// services.
namespace content::templates {

/// The police car's siren sounds from the start, until a driver has got out.
engine::Template DrivableCar(vehicles::Car car);
engine::Template Motorcycle();
engine::Template Bicycle();
engine::Template CityTank();
/// The engine that a car sounds with, here and in the missions.
Sound EngineOf(vehicles::Car car);

/// A `DummyDriverVehicle`, for a car or a motorcycle. Its faction and temper go with its look, as a pedestrian's do.
engine::Template Driver(people::Person person);
/// The player's hit box in a vehicle.
engine::Template PlayerDriverStatus();

}  // namespace content::templates
