/*
 * Connects the player with vehicles and spreads vehicles over the city. The first function adds
 * the sensor and ties the buttons of the HUD to the interactions manager; the second creates
 * respawners, in the parking bays and near named places.
 */
#include "content/scenes/game/driving.h"

#include "content/city/layout.h"
#include "content/scenes/game/services.h"
#include "content/screens/city/city_hud.h"
#include "content/screens/controls/control_parts.h"
#include "content/screens/kit/icons.h"
#include "content/templates/vehicles/fleet.h"
#include "engine/ui/controls.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/character/sensors/vehicle_sensor.h"

namespace content {

using namespace engine;
using KavoGame::Character::PlayerInteractionsManager;

void AddWaysIntoVehicles(Object& player, const screens::CityHud& hud) {
    player.Add<KavoGame::Character::VehicleSensor>();
    // The manager must already be in the scene, though it may be inactive.
    PlayerInteractionsManager& hub = *FindComponent<PlayerInteractionsManager>(Search::InactiveToo);
    hub.GetInVehicleButton = screens::ClickPad({"GetIn", icons::kCar, keys::kVehicle, {64.f, 380.f}})
                                 .OnClick({hub, &PlayerInteractionsManager::GetIntoVehicle})
                                 .Hidden()
                                 .AddTo(*hud.controls.onFoot.FindChild("Pads"));
    // The car's comes first. The other panels show their own.
    hub.GetOutVehicleButton = hud.controls.getOutButtons.front()->Self().SetActive(false);
    // All the buttons get the action, the first one included, so it makes no difference which
    // panel is showing when the player leaves.
    for (const Ref<ui::Button> button : hud.controls.getOutButtons)
        button->Clicked.Add(hub, [&hub] { hub.GetOutFromVehicle(false); });
}

void AddParkedVehicles(const city::Layout& layout) {
    using vehicles::Car;
    constexpr Car kPrivateCars[] = {Car::Saloon, Car::Sports, Car::Hatchback, Car::OffRoader,
                                    Car::Coupe,  Car::Estate, Car::Pickup,    Car::Van};
    constexpr std::size_t kBaysForEachCar = 4;
    // Fills every fourth bay: with ten bays, bays 0, 4 and 8 get a saloon, a sports car and a
    // hatchback. The kinds repeat from the ninth car on, and a layout without bays gets none.
    for (std::size_t car = 0; car * kBaysForEachCar < layout.parking.size(); ++car) {
        const city::Place& bay = layout.parking[car * kBaysForEachCar];
        AddRespawner(templates::DrivableCar(kPrivateCars[car % std::size(kPrivateCars)]),
                     {bay.position, bay.Rotation()});
    }

    const auto park = [&](const Template& vehicle, std::string_view near, Vec3 offset, float yaw) {
        const city::Place& place = layout.PlaceNamed(near);
        // The offset is turned with the place, and `yaw` is added to the place's own, so the
        // vehicles keep their arrangement if the place is turned in the layout.
        AddRespawner(vehicle, {place.position + place.Rotation() * offset, Euler(0.f, place.yaw + yaw, 0.f)});
    };
    // The car stands on one side of the plaza and the two-wheelers on the other, with 3 m between
    // them.
    park(templates::DrivableCar(Car::Saloon), "Plaza", {11.f, 0.f, 6.f}, 0.f);
    park(templates::Motorcycle(), "Plaza", {-11.f, 0.f, 6.f}, 0.f);
    park(templates::Bicycle(), "Plaza", {-14.f, 0.f, 6.f}, 0.f);
    park(templates::Bicycle(), "Park", {4.f, 0.f, 0.f}, 0.f);
    park(templates::CityTank(), "Airfield", {0.f, 0.f, 15.f}, 90.f);
}

}  // namespace content
