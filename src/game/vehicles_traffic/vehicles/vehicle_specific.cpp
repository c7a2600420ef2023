/*
 * Dresses a vehicle's detailed model for a ride and puts it back in order afterwards. Init gives
 * the body the colour of the player's last vehicle, and DeInit copies the template's transforms
 * back, which shuts doors left open. A motorcycle also runs a routine that corrects the rider's
 * pose at intervals, and its DeInit seats the rider instead of resetting doors.
 */
#include "game/vehicles_traffic/vehicles/vehicle_specific.h"

#include "engine/animation/animator.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/transform_utils.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"

namespace KavoGame::Vehicle {

using namespace engine;
using Character::PlayerInteractionsManager;

void CarSpecific::Init() {
    const Ref<PlayerInteractionsManager> hub = PlayerInteractionsManager::Instance();
    if (!BodyRenderers.empty() && hub && hub->LastDrivableVehicle)
        hub->LastDrivableVehicle->ChangeBodyColor(BodyRenderers);
}

void CarSpecific::DeInit() {
    const Template prefab = GlobalComponent::PoolManager::Instance()->PrefabOf(*this);
    if (!prefab || !CarAnimator) return;
    const Object& shut = prefab.Prototype().Get<CarSpecific>()->CarAnimator->Self();
    GlobalComponent::Utils::CopyTransforms(shut, CarAnimator->Self());
}

void CarSpecific::SwingDoor(Symbol doorTrigger, bool isGettingIn) const {
    if (!CarAnimator) return;
    // The direction is set before the trigger, so that it is already in place when the trigger is
    // acted on.
    CarAnimator->SetBool(EnterInCarAnimatorBool, isGettingIn);
    CarAnimator->SetTrigger(doorTrigger);
}

void MotorcycleSpecific::Init() {
    CarSpecific::Init();
    Run(KeepRiderSeated());
}

Routine MotorcycleSpecific::KeepRiderSeated() {
    while (true) {
        co_await Seconds(IKDriverUpdateTime);
        SeatRider();
    }
}

void MotorcycleSpecific::SeatRider() const {
    PlayerInteractionsManager::Instance()->TweakingSkeleton(*DriverModel, *Skeleton, true);
}

}  // namespace KavoGame::Vehicle
