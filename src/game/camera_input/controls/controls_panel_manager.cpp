/*
 * Opens the panel that matches a vehicle type. OnCreate indexes the panels and opens the first,
 * and SwitchPanel relies on the activePanel set there.
 */
#include "game/camera_input/controls/controls_panel_manager.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "game/camera_input/controls/control_panels.h"
#include "game/core/menus/menu_panel_manager.h"

namespace KavoGame::GlobalComponent {

using namespace engine;

ControlsPanelManager& ControlsPanelManager::Instance() {
    if (!instance) throw std::runtime_error("ControlsPanelManager wasn't initialized");
    return *instance;
}

void ControlsPanelManager::OnCreate() {
    instance = *this;
    for (const Ref<ControlPanel>& panel : Self().GetAllInChildren<ControlPanel>(Search::InactiveToo)) {
        // The type is read once, here, and the first of two panels with the same type is kept.
        panels.emplace(panel->GetVehicleType(), panel);
    }
    panelManager = Self().Get<game::MenuPanelManager>();
    activePanel = panelManager->FirstOpen->Self().Get<ControlPanel>();
    activePanel->OnOpen();
}

void ControlsPanelManager::SwitchPanel(Vehicle::VehicleType vehicleType) {
    const auto found = panels.find(vehicleType);
    // Leaves before anything is closed, so the open panel keeps working.
    if (found == panels.end() || !found->second) return;

    // The old panel lets go of its axes before the new one takes the same names.
    activePanel->OnClose();
    if (!panelManager) panelManager = Self().Get<game::MenuPanelManager>();
    panelManager->OpenPanel(found->second->GetPanelAnimator());
    // Asking for the type already open closes and reopens its panel.
    found->second->OnOpen();
    activePanel = found->second;
}

}  // namespace KavoGame::GlobalComponent
