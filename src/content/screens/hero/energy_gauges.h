#pragma once

namespace engine {
class Object;
}

namespace game {
class EnergyLaser;
class EnergySprint;
}  // namespace game

namespace content::screens {

/// The bars of both pools, under the health bar of `hud`, and their offers on a canvas in front of it.
void AddEnergyGauges(engine::Object& hud, game::EnergyLaser& laser, game::EnergySprint& sprint);

}  // namespace content::screens
