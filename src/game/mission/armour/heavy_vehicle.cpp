/*
 * Holds the driver at the seat each frame while driving; the first frame after that sets him down,
 * detaches him and clears `driver`, so later frames return early.
 */
#include "game/mission/armour/heavy_vehicle.h"

#include "game/mission/level/level_manager.h"

namespace game {

void HeavyVehicle::OnStart() {
    if (!LevelManager::IsFreeMode()) engine::Destroy(Self());
}

void HeavyVehicle::OnFrame() {
    if (!driver) return;
    const engine::Object& place = driving ? *sitPoint : *handleTrigger;
    driver->SetPositionAndRotation(place.Position(), place.Rotation());
    if (!driving) std::exchange(driver, nullptr)->SetParent(nullptr);
}

}  // namespace game
