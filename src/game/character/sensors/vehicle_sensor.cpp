/*
 * Reports the vehicles within reach to the hub, between having it drop those that vanished and
 * having it choose one, which it is asked to do even when none was found.
 */
#include "game/character/sensors/vehicle_sensor.h"

#include "engine/physics/queries.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"

namespace KavoGame::Character {

using namespace engine;

void VehicleSensor::LookRound() {
    PlayerInteractionsManager& hub = *PlayerInteractionsManager::Instance();
    // A player on its way to a door has made its choice.
    if (!hub.Player()->IsOnFoot() || hub.Player()->MoveToCar) return;

    hub.DropVanishedVehicles();
    const float reach = PlayerInteractionsManager::distanceForDisableGetIn;
    for (const Ref<Collider> hull :
         physics::CollidersInSphere(Self().Position(), reach, layers::Mask({"BigDynamic"}))) {
        const auto vehicle = hull->Self().GetInParents<Vehicle::DrivableVehicle>();
        // The sphere may touch the hull of a long vehicle whose origin is out of reach, so the
        // distance is measured again.
        if (vehicle && Distance(vehicle->Self().Position(), Self().Position()) < reach) hub.NewNearestVehicle(*vehicle);
    }
    hub.ChooseNearestVehicle();
}

}  // namespace KavoGame::Character
