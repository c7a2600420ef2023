#pragma once

#include <span>
#include <string>

#include "content/art/people/motion/riding.h"
#include "content/art/vehicles/measures.h"
#include "content/sound/sounds.h"
#include "engine/audio/sound_settings.h"
#include "engine/scene/template.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/vehicles_traffic/vehicles/vehicle_specific.h"

namespace KavoGame::Vehicle {
class CarController;
}

namespace engine {
class SoundSource;
}

// The parts that the city's vehicles have in common. Measures are metres in the vehicle's space.
namespace content::templates::chassis {

using KavoGame::Vehicle::CarSpecific;
using KavoGame::Vehicle::DrivableVehicle;

struct Build {
    float massKg;
    float topSpeedKmh;
    float health;
    vehicles::Block hull;
    /// Low, so that it corners upright.
    float centerOfMassHeight = 0.4f;
};

/// Gives it its body and its hull, which is also its health. Call it first.
void AddHull(DrivableVehicle& vehicle, const Build& build);
/// The wheels hang at `hubs` and move `models`, if there are any. The first `steeredCount` steer.
void AddWheels(DrivableVehicle& vehicle, std::span<const engine::Vec3> hubs, float radius, std::size_t steeredCount,
               std::span<engine::Object* const> models = {});
/// `door` is on the ground at the left side. Traffic steers it from below its nose.
void AddPoints(DrivableVehicle& vehicle, engine::Vec3 door, engine::Vec3 seat);
/// Lets it smoke at `engineBay`, burn, and explode into `wreck`.
void AddRuin(DrivableVehicle& vehicle, engine::Vec3 engineBay, const engine::Template& wreck);
/// Makes a burning body of a wreck's root.
void AddWreckBody(engine::Object& root, float massKg, const vehicles::Block& hull);

/// Gives a model record its size and its driver's poses, which are about `origin`: where the player's object stays.
void Describe(KavoGame::Vehicle::VehicleSpecific& record, engine::Vec3 size, people::Ride ride, engine::Vec3 origin,
              engine::Vec3 seat);
/// Gives the bones below `model` the stance, moved by `offset`.
void Pose(engine::Object& model, const people::Stance& stance, engine::Vec3 offset);
void AddEngineSounds(CarSpecific& record, Sound engine);
/// Gives the vehicle a controller and a record, and the record's sounds if it has any.
void Equip(DrivableVehicle& vehicle, const engine::Template& controller, const engine::Template& record);

/// Joins a controller to the scene's camera; the second also gives it sources of sound, and sparks.
void SetUpController(KavoGame::Vehicle::VehicleController& controller);
void SetUpEngineController(KavoGame::Vehicle::CarController& controller);
/// A source that follows the game-sound volume, on a child of its own.
engine::SoundSource& AddSource(engine::Object& parent, std::string name, const engine::SoundSettings& settings);

}  // namespace content::templates::chassis
