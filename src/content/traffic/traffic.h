#pragma once

namespace KavoGame::Traffic {
class TrafficManager;
}

namespace content::traffic {

/// The manager with its cars, drivers and walkers, but without graphs or districts. It needs the player's services.
KavoGame::Traffic::TrafficManager& AddManager();

/// All the traffic of the city: the manager on the baked graphs, who walks where, and the lights.
void AddCityTraffic();

}  // namespace content::traffic
