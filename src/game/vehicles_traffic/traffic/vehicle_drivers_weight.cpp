/*
 * Draws a driver for a car model from that model's weighted table, with one default to fall back
 * on; OnStart goes through the listed drivers beforehand.
 */
#include "game/vehicles_traffic/traffic/vehicle_drivers_weight.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/vehicles_traffic/vehicles/dummy_driver_vehicle.h"

namespace KavoGame::Traffic {

using namespace engine;

Template VehicleDriversWeight::GetVehicleDriver(const Template& vehicle) const {
    // The first entry wins if a model is listed twice.
    const auto entry = std::ranges::find(VehicleDistributions, vehicle, &VehicleDistribution::Vehicle);
    if (entry != VehicleDistributions.end()) {
        const Template pick = entry->Distribution.GetRandomPrefab();
        if (pick && pick.Prototype().Get<Vehicle::DummyDriverVehicle>()) return pick;
    }
    log::Info("Driver for '{}' not find", vehicle.Name());
    return DefaultDriverVehicle;
}

void VehicleDriversWeight::OnStart() {
    for (const VehicleDistribution& vehicle : VehicleDistributions) {
        for (const PrefabDistribution::Chance& chance : vehicle.Distribution.Chances) {
            // Called for its effect alone, so the result is dropped; empty entries are skipped.
            if (chance.Prefab) chance.Prefab.Prototype();
        }
    }
}

}  // namespace KavoGame::Traffic
