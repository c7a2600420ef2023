#pragma once

#include <map>

#include "engine/scene/component.h"
#include "game/core/vehicle_type.h"

namespace KavoGame::GlobalComponent {

class ControlPanel;
}  // namespace KavoGame::GlobalComponent

namespace game {
class MenuPanelManager;
}

namespace KavoGame::GlobalComponent {

/// Keeps exactly one of the panels of controls below it open. A `MenuPanelManager` on its object shows and hides them.
class ControlsPanelManager final : public engine::Component {
public:
    /// Throws in a scene that has none.
    static ControlsPanelManager& Instance();

    /// Without a panel for that type, the open one stays.
    void SwitchPanel(Vehicle::VehicleType vehicleType);

private:
    void OnCreate() override;

    static inline engine::Ref<ControlsPanelManager> instance;
    engine::Ref<ControlPanel> activePanel;
    std::map<Vehicle::VehicleType, engine::Ref<ControlPanel>> panels;
    engine::Ref<game::MenuPanelManager> panelManager;  // on this object
};

}  // namespace KavoGame::GlobalComponent
