/*
 * Forwards reads by name to virtual_input and keeps no state of its own; changes of vehicle go to
 * the panel manager.
 */
#include "game/camera_input/controls/controls.h"

#include "engine/input/virtual_input.h"
#include "game/camera_input/controls/controls_panel_manager.h"

namespace KavoGame::GlobalComponent::Controls {

using namespace engine;

float GetAxis(Symbol axeName) {
    return virtual_input::Axis(axeName);
}

bool GetButton(Symbol btnName) {
    return virtual_input::IsHeld(btnName);
}

bool GetButtonDown(Symbol btnName) {
    return virtual_input::WasPressed(btnName);
}

bool GetButtonUp(Symbol btnName) {
    return virtual_input::WasReleased(btnName);
}

void SetControlsByVehicle(Vehicle::VehicleType vehicleType) {
    // A type that has no panel changes nothing and reports nothing.
    ControlsPanelManager::Instance().SwitchPanel(vehicleType);
}

}  // namespace KavoGame::GlobalComponent::Controls
