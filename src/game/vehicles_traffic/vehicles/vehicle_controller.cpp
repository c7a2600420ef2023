/*
 * Begins and ends a ride for every kind of vehicle controller. `Init` takes the model record from
 * the pool, binds the vehicle, and switches controls, camera and engine sound to it. The end has
 * two stages: `BeginDeInit` stops the ride and stores the callback, and `FinishDeInit` lets go of
 * the vehicle and calls it. The plain `DeInit` runs both at once.
 */
#include "game/vehicles_traffic/vehicles/vehicle_controller.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/controls/controls.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/transform_utils.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/vehicles_traffic/vehicles/vehicle_specific.h"

namespace KavoGame::Vehicle {

using namespace engine;
using Character::CameraManager;
using GlobalComponent::PoolManager;

void VehicleController::Init(Vehicle::DrivableVehicle& vehicle) {
    if (vehicle.VehicleSpecificPrefab) {
        VehicleSpecific = PoolManager::Instance()->GetFromPool<Vehicle::VehicleSpecific>(vehicle.VehicleSpecificPrefab);
        GlobalComponent::Utils::Mount(VehicleSpecific->Self(), Self());
    }
    DrivableVehicle = vehicle;
    MainRigidbody = vehicle.MainRigidbody();
    // Taken before `ApplyCenterOfMass` below changes it, so that the end of a ride can restore the
    // body's own value.
    primordialCenterOfMass = MainRigidbody->CenterOfMass();

    GlobalComponent::Controls::SetControlsByVehicle(GetVehicleType());
    SetCameraFollowTarget(vehicle);
    player = Character::PlayerInteractionsManager::ScenePlayer();
    vehicle.ApplyCenterOfMass(vehicle.VehiclePoints.CenterOfMass);
    StartEngineSound();
    // Set last, so that updates which test it find the vehicle, body and player in place.
    IsInitialized = true;
}

void VehicleController::SetCameraFollowTarget(Vehicle::DrivableVehicle& vehicle) const {
    CameraManager& camera = CameraManager::Instance();
    camera.SetCameraTarget(vehicle.Self());
    camera.SetMode(CameraMode);
    SetCameraConfig("Default");
}

void VehicleController::SetCameraConfig(Symbol name) const {
    CameraManager::Instance().GetCameraMode()->SetCameraConfigMode(name);
}

// Stays silent unless the vehicle has engine sounds. The model record's first sound is preferred;
// without one, the source plays the clip it already holds.
void VehicleController::StartEngineSound() const {
    const Ref<VehicleSound> sounds = DrivableVehicle->SoundsPrefab;
    if (!EngineAudioSource || !sounds || sounds->EngineSounds.empty()) return;
    const Ref<CarSpecific> car = VehicleSpecific.As<CarSpecific>();
    if (car && !car->EngineSounds.empty()) EngineAudioSource->SetClip(car->EngineSounds.front());
    EngineAudioSource->Play();
}

void VehicleController::DeInit(Delegate<> callbackAfterDeInit) {
    BeginDeInit(std::move(callbackAfterDeInit));
    FinishDeInit();
}

// Keeps the vehicle and body references, since a subclass may put off `FinishDeInit` and need them
// until then.
void VehicleController::BeginDeInit(Delegate<> callbackAfterDeInit) {
    IsInitialized = false;
    if (EngineAudioSource) EngineAudioSource->SetClip(nullptr);
    deInitAction = std::move(callbackAfterDeInit);
}

void VehicleController::FinishDeInit() {
    MainRigidbody = nullptr;
    DrivableVehicle = nullptr;
    PoolManager::Instance()->ReturnToPool(std::exchange(VehicleSpecific, nullptr));
    // The callback runs last, when the vehicle is already released, and is taken out of its field
    // first, so one that it stores by a new `BeginDeInit` is not wiped.
    std::exchange(deInitAction, nullptr)();
}

void VehicleController::OnStep() {
    if (!player) return;
    player->stats.stamina.DoFixedUpdate();
    player->Health.DoFixedUpdate();
}

}  // namespace KavoGame::Vehicle
