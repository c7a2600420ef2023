#pragma once

#include "game/vehicles_traffic/police/autopilot.h"
#include "game/vehicles_traffic/traffic/traffic_driver.h"
#include "game/vehicles_traffic/traffic/traffic_manager.h"
#include "game/vehicles_traffic/traffic/traffic_pedestrtian.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "support/armed.h"

/// The player in the scene "Game" at High quality, unable to die. The streets are empty until the next top-up.
class InTraffic : public Armed {
public:
    using Autopilot = KavoGame::Vehicle::Autopilot;
    using DrivableVehicle = KavoGame::Vehicle::DrivableVehicle;
    using TrafficDriver = KavoGame::Traffic::TrafficDriver;
    using TrafficManager = KavoGame::Traffic::TrafficManager;
    using TrafficPedestrtian = KavoGame::Traffic::TrafficPedestrtian;

    InTraffic(int cars, int walkers, const RunSettings& settings = {});

    static TrafficManager& Traffic() { return TrafficManager::Instance(); }
    /// The drivers, autopilots or walkers that are out of the pool and have not been put to sleep.
    template <class Mover>
    static std::vector<engine::Ref<Mover>> All() {
        return Traffic().Self().GetAllInChildren<Mover>();
    }
    static DrivableVehicle& CarOf(const engine::Component& driver) {
        return *driver.Self().GetInParents<DrivableVehicle>();
    }
    /// Waits for one, and then lets no more be spawned.
    template <class Mover>
    Mover& First() {
        WaitUntil([] { return !All<Mover>().empty(); });
        Traffic().ChangeTrafficDensity(0.f);
        return *All<Mover>().at(0);
    }

    /// Brings a car of the traffic to a halt, and takes it from its driver with the get-in button.
    void TakeOver(DrivableVehicle& car);

    /// The police are as angry as this for the next twenty seconds.
    static void SetPoliceRelation(float value);
    /// Whether the manager's counts equal what is really there.
    static bool AreCountsTrue();
    /// Goes from junction to junction all over the city, and does harm to drivers, cars and people on the way. Returns
    /// the seconds in which the counts were not true.
    int Roam(int minutes);
};
