#pragma once

#include "engine/base/symbol.h"
#include "game/core/vehicle_type.h"

// The game's controls by name, whether a finger or a key works them. An unknown name reads 0 and false.
namespace KavoGame::GlobalComponent::Controls {

/// Not smoothed.
float GetAxis(engine::Symbol axeName);
bool GetButton(engine::Symbol btnName);
/// True for one frame: the one after the press, or the release.
bool GetButtonDown(engine::Symbol btnName);
bool GetButtonUp(engine::Symbol btnName);

/// Shows the panel of controls for that way of getting about. Throws in a scene without panels.
void SetControlsByVehicle(Vehicle::VehicleType vehicleType);

}  // namespace KavoGame::GlobalComponent::Controls
