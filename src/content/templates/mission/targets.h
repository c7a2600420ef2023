#pragma once

#include <vector>

#include "content/art/vehicles/cars.h"
#include "engine/scene/template.h"

// The parked vehicles that a mission wants destroyed, those that it only shows, and the wrecks that vehicles leave.
namespace content::mission {

engine::Template TargetCar(vehicles::Car car = vehicles::Car::Van);
engine::Template TargetTank();
/// Only stands there.
engine::Template ParkedCar(vehicles::Car car);
/// Drives a round that nothing can push it off, and waits while the hero or another of its kind is in its way.
engine::Template PathCar(vehicles::Car car);

/// For `KavoManager::trashCar`: one for each car, then the tank's and the motorbike's.
std::vector<engine::Template> Wrecks();
/// A car's `indexTrash`.
constexpr int WreckOf(vehicles::Car car) {
    return static_cast<int>(car);
}
inline constexpr int kTankWreck = static_cast<int>(vehicles::kCars.size());
inline constexpr int kMotorbikeWreck = kTankWreck + 1;

}  // namespace content::mission
