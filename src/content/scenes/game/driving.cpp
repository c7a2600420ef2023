#include "content/scenes/game/driving.h"

#include "content/screens/city/city_hud.h"
#include "content/screens/controls/control_parts.h"
#include "content/screens/kit/icons.h"
#include "engine/ui/controls.h"
#include "game/character/player/player_interactions_manager.h"

namespace content {

using namespace engine;
using KavoGame::Character::PlayerInteractionsManager;

void AddVehicleButtons(const screens::CityHud& hud) {
    PlayerInteractionsManager& hub = *FindComponent<PlayerInteractionsManager>(Search::InactiveToo);
    hub.GetInVehicleButton = screens::ClickPad({"GetIn", icons::kCar, keys::kVehicle, {64.f, 380.f}})
                                 .OnClick({hub, &PlayerInteractionsManager::GetIntoVehicle})
                                 .Hidden()
                                 .AddTo(*hud.controls.onFoot.FindChild("Pads"));
    // The car's comes first. The other panels show their own.
    hub.GetOutVehicleButton = hud.controls.getOutButtons.front()->Self().SetActive(false);
    for (const Ref<ui::Button> button : hud.controls.getOutButtons)
        button->Clicked.Add(hub, [&hub] { hub.GetOutFromVehicle(false); });
}

}  // namespace content
