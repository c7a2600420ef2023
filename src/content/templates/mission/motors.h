#pragma once

#include <array>
#include <vector>

#include "content/art/vehicles/cars.h"
#include "content/sound/sounds.h"
#include "engine/scene/object.h"
#include "game/mission/driving/camera_view_setting.h"

namespace engine {
class Texture;
}
namespace game {
class BikeControl;
class VehicleControl;
}  // namespace game

// The cars and motorbikes of the missions and the free mode. They are built with the status `Player`; whoever places
// one says who really drives it.
namespace content::mission {

struct CarMotor {
    /// The models: front left, front right, rear left, rear right.
    std::array<engine::Object*, 4> wheels;
    float wheelRadius;
    /// The mouth of the right one.
    engine::Vec3 exhaust;
    Sound engine;
    float power;
};

/// Gives a car that has its model and colliders a body, an engine and all that goes with driving.
game::VehicleControl& AddCarMotor(engine::Object& root, const CarMotor& motor);
/// How the camera follows a vehicle of that size.
game::CameraViewSetting ChaseView(engine::Vec3 size);

/// These have a seat that the hero can take.
game::VehicleControl& BuildCar(engine::Object& root, vehicles::Car car, int paint = 0);
game::BikeControl& BuildMotorbike(engine::Object& root);
/// Its origin is in its middle.
void BuildFallenMotorbike(engine::Object& root);

/// For `KavoManager::textureMotor`.
std::vector<engine::Asset<engine::Texture>> MotorbikeSkins();

}  // namespace content::mission
