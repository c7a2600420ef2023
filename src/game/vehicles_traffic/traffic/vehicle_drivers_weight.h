#pragma once

#include "game/vehicles_traffic/traffic/prefab_distribution.h"

namespace KavoGame::Traffic {

/// Who sits at the wheel of which model of car. All drivers are templates of a `DummyDriverVehicle`.
class VehicleDriversWeight final : public engine::Component {
public:
    struct VehicleDistribution {
        engine::Template Vehicle;
        PrefabDistribution Distribution;
    };

    engine::Template DefaultDriverVehicle;
    std::vector<VehicleDistribution> VehicleDistributions;

    /// The default, with a line in the log, for a model without a table or whose table picks no driver.
    engine::Template GetVehicleDriver(const engine::Template& vehicle) const;

private:
    /// Builds every driver's prototype, which the first car of each model would otherwise build in play.
    void OnStart() override;
};

}  // namespace KavoGame::Traffic
