#pragma once

#include "content/templates/vehicles/fleet.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/vehicles_traffic/vehicles/dummy_driver_vehicle.h"
#include "game/vehicles_traffic/vehicles/vehicle_status.h"
#include "support/street.h"

/// The player of a `Street`, with the city's vehicles to take.
///
///     Driving game;
///     game.Take(game.Park(templates::Motorcycle()));
///     game.Hold(Key::W, 3.f);
class Driving : public Street {
public:
    using DrivableVehicle = KavoGame::Vehicle::DrivableVehicle;
    using Street::Street;

    static KavoGame::Character::PlayerInteractionsManager& Hub();
    /// From the pool. Unless told otherwise it stands just ahead and to the right of where the player starts.
    static DrivableVehicle& Park(const engine::Template& vehicle, engine::Vec3 position = {3.f, 0.f, 3.f},
                                 float yaw = 0.f);
    static DrivableVehicle& ParkSaloon(engine::Vec3 position = {3.f, 0.f, 3.f});
    static KavoGame::Vehicle::DummyDriverVehicle& Seat(Person person, DrivableVehicle& vehicle);

    /// Presses the key once it is offered, and returns as soon as the player has the wheel.
    void GetIn();
    /// The same, and waits until the way out is offered.
    void Take(DrivableVehicle& vehicle);
    /// Presses the key, and waits until the player has control of its legs.
    void GetOut();
    /// Tries a second's run in each direction, if it has to.
    bool CanWalk();
};
