// Which vehicle is on offer, and the buttons that say so.

#include <algorithm>

#include "engine/base/log.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"

namespace KavoGame::Character {
namespace {

using namespace engine;

constexpr float waitingTimeForVehicleButtons = 5.f;  // seconds

bool HasVanished(Ref<Vehicle::DrivableVehicle> vehicle) {
    return !vehicle || !vehicle->Self().IsActive();
}

}  // namespace

// A listed vehicle is not added twice, so the test for a single candidate in ChooseNearestVehicle
// counts distinct vehicles.
void PlayerInteractionsManager::NewNearestVehicle(DrivableVehicle& vehicle) {
    if (std::ranges::find(nearestVehicles, Ref{vehicle}) == nearestVehicles.end())
        nearestVehicles.emplace_back(vehicle);
}

// ChooseNearestVehicle dereferences the listed vehicles without a check, so those that are gone
// must be dropped before it runs. An inactive vehicle counts as gone too.
void PlayerInteractionsManager::DropVanishedVehicles() {
    std::erase_if(nearestVehicles, HasVanished);
    if (HasVanished(LastDrivableVehicle)) LastDrivableVehicle = nullptr;
}

void PlayerInteractionsManager::ChooseNearestVehicle() {
    const auto isTooFar = [this](Ref<DrivableVehicle> each) { return DistanceTo(*each) >= distanceForDisableGetIn; };
    // A lone vehicle that cannot be entered falls through to the loop below, which does not offer
    // it either, so the buttons stay as they were.
    if (nearestVehicles.size() == 1 && nearestVehicles.front()->IsAbleToEnter()) {
        if (!isTooFar(nearestVehicles.front())) return Offer(*nearestVehicles.front());
        ClearNearestVehicle();
    }
    if (nearestVehicles.empty()) return SwitchInOutVehicleButtons(false, false, false);
    // With several candidates, a walk already begun keeps its vehicle.
    if (Player()->MoveToCar) return;

    // Of three or more, the last that is no farther than the first wins, and that need not be the nearest.
    const float bound = DistanceTo(*nearestVehicles.front());
    // The bound outlives its vehicle: if the limit were 5 and the first vehicle 6 away, that one
    // is erased here and the survivors all pass the bound of 6.
    std::erase_if(nearestVehicles, isTooFar);
    for (const Ref<DrivableVehicle> vehicle : nearestVehicles) {
        // At distances 4, 2 and 3, all enterable, the three are offered in turn and the third
        // stays in LastDrivableVehicle.
        if (DistanceTo(*vehicle) <= bound && vehicle->IsAbleToEnter()) Offer(*vehicle);
    }
}

float PlayerInteractionsManager::DistanceTo(const DrivableVehicle& vehicle) {
    return Distance(vehicle.Self().Position(), Player()->Self().Position());
}

void PlayerInteractionsManager::Offer(DrivableVehicle& vehicle) {
    LastDrivableVehicle = vehicle;
    SwitchInOutVehicleButtons(true, false, false);
}

void PlayerInteractionsManager::SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait) {
    if (!GetInVehicleButton || !GetOutVehicleButton) return log::Warning("GetOutButton or GetInButton is not set");
    // InVehicleButton reads this after its wait, so a later request overrides the one that started
    // the routine.
    currentStateForGetInButton = vehicleIn;
    // outFromCar stays set until OutVehicleButton ends, so calls made soon after leaving a vehicle
    // are delayed too.
    if (wait || outFromCar) {
        Run(InVehicleButton());
        Run(OutVehicleButton(vehicleOut));
    } else {
        GetInVehicleButton->SetActive(vehicleIn);
        GetOutVehicleButton->SetActive(vehicleOut);
    }
    if (!vehicleIn && !Player()->MoveToCar) RemoveObstacles();
}

Routine PlayerInteractionsManager::InVehicleButton() {
    co_await Seconds(waitingTimeForVehicleButtons);
    GetInVehicleButton->SetActive(currentStateForGetInButton);
}

Routine PlayerInteractionsManager::OutVehicleButton(bool key) {
    co_await Seconds(waitingTimeForVehicleButtons);
    GetOutVehicleButton->SetActive(key);
    outFromCar = false;
}

void PlayerInteractionsManager::ResetGetInOutButtons() {
    SwitchInOutVehicleButtons(true, false, true);
    outFromCar = true;
    inVehicle = false;
}

void PlayerInteractionsManager::AddObstacle(DrivableVehicle& vehicle) {
    // A vehicle whose AddObstacle returns false is not listed, so RemoveObstacles leaves it alone.
    if (vehicle.AddObstacle()) vehiclesWithObstacles.emplace_back(vehicle);
}

void PlayerInteractionsManager::RemoveObstacles() {
    for (const Ref<DrivableVehicle> vehicle : vehiclesWithObstacles) {
        if (vehicle) vehicle->RemoveObstacle();
    }
    vehiclesWithObstacles.clear();
}

}  // namespace KavoGame::Character
