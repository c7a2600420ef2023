#pragma once

namespace content {

namespace screens {
struct CityHud;
}

/// The button for getting into a vehicle, and what it and those for getting out do.
void AddVehicleButtons(const screens::CityHud& hud);

}  // namespace content
