#pragma once

namespace engine {
class Object;
}

namespace content {

namespace city {
struct Layout;
}
namespace screens {
struct CityHud;
}

/// Lets the player notice vehicles, and adds the button for getting in and the action of those for getting out.
void AddWaysIntoVehicles(engine::Object& player, const screens::CityHud& hud);
/// Respawners: in the car parks, and one of each kind where it is easily found.
void AddParkedVehicles(const city::Layout& layout);

}  // namespace content
