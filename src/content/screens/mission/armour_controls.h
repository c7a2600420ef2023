#pragma once

#include "content/screens/kit/part.h"

namespace game {
class HelicopterComponent;
class TankComponent;
}  // namespace game

// The controls of the tank and the helicopter. Each part covers its parent.
namespace content::screens {

/// The stick that both are steered with.
Part ArmourStick();
/// The fire button, the stock of missiles, and for the tank the area in which a drag turns the camera.
Part TankControls(game::TankComponent& tank);
Part HelicopterControls(game::HelicopterComponent& helicopter);
/// The hidden dialogs that offer each of them more missiles.
Part MissileOffers(game::TankComponent& tank, game::HelicopterComponent& helicopter);

}  // namespace content::screens
