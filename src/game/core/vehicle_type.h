#pragma once

namespace KavoGame::Vehicle {

/// The ways of getting about. `Bike` is a bicycle, `Moto` a motorbike.
enum class VehicleType { Car, Tank, Moto, Bike, Boat, Copter, Plane, OnFoot, Any };

}  // namespace KavoGame::Vehicle
