/*
 * Takes the player into and out of vehicles, in a way that depends on the vehicle's type.
 * GetIntoVehicle only readies the skeletons and sends the player walking to a car, motorcycle or
 * bicycle, and InteractionWithVehicle does the seating later; a tank is boarded at once.
 * GetOutFromVehicle and DieInCar are the two ways out, and both end with the vehicle released and
 * inVehicle lowered. LastDrivableVehicle has to stay set from the choice of a vehicle to the end
 * of the exit, because the steps between go through it.
 */
#include "game/character/player/player_interactions_manager.h"

#include "engine/base/enum_names.h"
#include "engine/physics/body.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/controls/controls.h"
#include "game/character/player/player.h"
#include "game/character/player/player_die_manager.h"
#include "game/character/player/super_kick.h"
#include "game/core/in_game_log_manager.h"
#include "game/core/transform_utils.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/vehicles_traffic/vehicles/dummy_driver_vehicle.h"
#include "game/vehicles_traffic/vehicles/vehicle_controller.h"
#include "game/vehicles_traffic/vehicles/vehicle_specific.h"
#include "game/world/map/mini_map.h"
#include "game/world/radio_manager.h"

namespace KavoGame::Character {
namespace {

using namespace engine;
using GlobalComponent::RadioManager;
using Vehicle::VehicleType;

// The m/s from which the player jumps out instead of stopping, and from which a rider is knocked down by that.
constexpr float DropFromSpeedCar = 15.f;
constexpr float DropFromSpeedMoto = 7.f;
constexpr float DropFromSpeedFastMoto = 20.f;

// Seconds.
constexpr float JumpOutFromCarAnimationLenght = 1.05f;
constexpr float JumpOutFromMotoAnimationLenght = 0.2f;
[[maybe_unused]] constexpr float JumpOutFromHelicopterAnimationLenght =
    2.7f;  // no vehicle of the city is left this way
constexpr float kCarBlendTime = 2.f;
constexpr float kMotoBlendTime = 4.f;
constexpr float kBikeBlendTime = 0.6f;

}  // namespace

void PlayerInteractionsManager::OnCreate() {
    if (!instance) instance = this;
    // Calls Player() and not the field, because the call is what finds the player and fills the
    // field that the next line reads.
    skeletonCharacter = Player()->GetMetarig();
    animationController = player->Self().Get<CharacterController::AnimationController>();
}

Ref<CharacterController::Player> PlayerInteractionsManager::Player() {
    if (!player) player = FindComponent<CharacterController::Player>();
    return player;
}

bool PlayerInteractionsManager::IsPlayerByARadio() {
    // IsPlayerInVehicle also checks that there is an instance, so it has to stand first, before
    // the instance is used.
    return IsPlayerInVehicle() && instance->LastDrivableVehicle->Specific().HasRadio;
}

bool PlayerInteractionsManager::IsAbleToInteractWithVehicle() const {
    return LastDrivableVehicle && LastDrivableVehicle->IsAbleToEnter();
}

bool PlayerInteractionsManager::IsDrivingAVehicle() const {
    return LastDrivableVehicle && LastDrivableVehicle->controller;
}

bool PlayerInteractionsManager::IsPossibleGetOut() const {
    // inVehicle alone does not do: InteractionWithVehicle raises it while MovePlayerToVehicle is
    // still set, when the player is only on its way to the seat.
    return LastDrivableVehicle && inVehicle && !animationController->tweakStart && !MovePlayerToVehicle;
}

bool PlayerInteractionsManager::IsReplaceOnRagdollAfterAnimation() const {
    return LastDrivableVehicle->GetVehicleType() == VehicleType::Moto;
}

void PlayerInteractionsManager::GetIntoVehicle() {
    // The last test also makes sure that there is a chosen vehicle, which GetInOut and AddObstacle
    // below use without asking again.
    if (inVehicle || MovePlayerToVehicle || !IsAbleToInteractWithVehicle()) return;
    const CharacterController::AnimationController& body = *animationController;
    if (body.tweakStart || !body.OnGround || *SuperKick::isInKickState) return;
    GetInOut(true, false);
    AddObstacle(*LastDrivableVehicle);
}

void PlayerInteractionsManager::GetInOut(bool isIn, bool isRagdoll) {
    // A type without a case does nothing here while the callers carry on, so a new kind of vehicle
    // needs its own branch.
    switch (LastDrivableVehicle->GetVehicleType()) {
        case VehicleType::Car: return GetInOutCar(isIn);
        case VehicleType::Tank: return GetInOutTank(isIn);
        case VehicleType::Moto: return GetInOutMoto(isIn, isRagdoll);
        case VehicleType::Bike: return GetInOutBike(isIn);
        default: return;
    }
}

void PlayerInteractionsManager::GetInOutCar(bool isIn) {
    DrivableVehicle& car = *LastDrivableVehicle;
    if (isIn) {
        PrepareSkeletons(kCarBlendTime);
        WalkTo(car.VehiclePoints.At(Vehicle::VehiclePointsContainer::Door));
        return;
    }
    // Asked before StopVehicle acts on the car. Only the slow exit uses the answer, negated; from
    // 15 m/s the player jumps whatever it is.
    const bool enabledToExit = car.controller->EnabledToExit();
    if (car.MainRigidbody().Speed() >= DropFromSpeedCar) {
        player->JumpOutFromVehicle({.animationTimeLength = JumpOutFromCarAnimationLenght});
    } else {
        car.controller->StopVehicle(true);
        player->Self().SetParent(nullptr);
        player->GetInOutVehicle(false, false, car, !enabledToExit);
        player->ResetRotation();
    }
}

void PlayerInteractionsManager::GetInOutTank(bool isIn) {
    if (isIn) {
        // Or the seat's blend would have no skeleton of this vehicle to move the player's bones onto.
        PrepareSkeletons(kCarBlendTime);
        InteractionWithVehicle();
    } else {
        // Or, once its way out has played, the player would still ride along with the tank, and go to the pool with it.
        player->Self().SetParent(nullptr);
    }
    player->GetInOutVehicle(isIn, false, *LastDrivableVehicle, false);
}

void PlayerInteractionsManager::GetInOutMoto(bool isIn, bool isRagdoll) {
    Body& moto = LastDrivableVehicle->MainRigidbody();
    if (isIn) {
        StandUpright();
        moto.SetVelocity(kZero);
        PrepareSkeletons(kMotoBlendTime);
        WalkTo(EntryPoint());
    } else if (moto.Speed() >= DropFromSpeedMoto && !isRagdoll) {
        player->ResetRotation();
        // At 5 m/s the rider stops and gets off, at 10 jumps, and at 20 or more jumps and becomes
        // a ragdoll. One who was thrown off never comes here, whatever the speed, but takes the
        // branch below.
        player->JumpOutFromVehicle({.animationTimeLength = JumpOutFromMotoAnimationLenght,
                                    .isReplaceOnRagdoll = moto.Speed() >= DropFromSpeedFastMoto});
        // Lifts the lock that StandUpright put on the motorcycle when the rider set off for it.
        moto.SetLocks({});
    } else {
        player->Self().SetParent(nullptr);
        player->ResetRotation();
        LastDrivableVehicle->StopVehicle();
        player->GetInOutVehicle(false, false, *LastDrivableVehicle, false);
    }
}

void PlayerInteractionsManager::GetInOutBike(bool isIn) {
    if (isIn) {
        StandUpright();
        PrepareSkeletons(kBikeBlendTime);
        WalkTo(LastDrivableVehicle->VehiclePoints.At(Vehicle::VehiclePointsContainer::Door));
    } else {
        // During the ride the bicycle's animator has the player's bones, so they are taken back
        // before the exit begins. Speed plays no part here: there is no jump as from a car or a
        // motorcycle.
        SwitchSkeletons(false, true);
        player->GetInOutVehicle(false, false, *LastDrivableVehicle, false);
    }
}

void PlayerInteractionsManager::WalkTo(Object& point) {
    // Only leaves the target with the player and returns at once. Until InteractionWithVehicle
    // runs, inVehicle stays false.
    player->MoveToCar = true;
    player->CarToMove = point;
}

void PlayerInteractionsManager::StandUpright() const {
    // The roll is cleared before the lock, so that the vehicle is held upright and not at the lean
    // it was left with.
    GlobalComponent::Utils::SetRoll(LastDrivableVehicle->Self(), 0.f);
    LastDrivableVehicle->MainRigidbody().SetLocks({.z = true});
}

void PlayerInteractionsManager::InteractionWithVehicle() {
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    const auto driver = vehicle.Self().GetInChildren<Vehicle::DummyDriverVehicle>();
    // Only a living driver who is still there has to be thrown out; an empty seat or a dead driver
    // leaves this false. It is worked out first because the player and the driver below are both
    // told of it.
    forceEnter = driver && !driver->DriverDead && driver->HaveDriver();

    if (vehicle.Specific().HasRadio) RadioManager::Instance->EnableRadio();
    player->Self().SetParent(vehicle.Self());
    MovePlayerToVehicle = true;
    player->GetInOutVehicle(true, forceEnter, vehicle, false);
    vehicle.Drive(*player);
    player->ProceedDriverStatus(vehicle, true);

    ClearNearestVehicle();
    SwitchInOutVehicleButtons(false, true, true);
    if (driver) driver->InitOutOfVehicle(forceEnter, player, IsReplaceOnRagdollAfterAnimation());
    GlobalComponent::InGameLogManager::Instance().RegisterNewMessage(GlobalComponent::MessageType::SitInCar,
                                                                     NameOf(vehicle.Specific().Name));
    MiniMap::MiniMap::Instance().SetTarget(vehicle.Self());
    inVehicle = true;
}

void PlayerInteractionsManager::GetOutFromVehicle(bool isRaggdol) {
    if (!IsPossibleGetOut()) return;
    // Runs before the vehicle's own GetOut, as the car's exit goes through its controller and the
    // choice between jumping and stopping rests on the current speed.
    GetInOut(false, isRaggdol);
    if (LastDrivableVehicle->Specific().HasRadio) RadioManager::Instance->DisableRadio();

    CameraManager& camera = CameraManager::Instance();
    camera.SetMode(camera.ActivateModeOnStart);
    if (!isRaggdol) camera.SetCameraTarget(player->Self());
    GlobalComponent::Controls::SetControlsByVehicle(VehicleType::OnFoot);
    MiniMap::MiniMap::Instance().ResetTarget();

    LastDrivableVehicle->GetOut();
    player->ProceedDriverStatus(*LastDrivableVehicle, false);
    // Asked again after the exit, so the button to get in comes back only if this vehicle can
    // still be entered.
    if (IsAbleToInteractWithVehicle()) SwitchInOutVehicleButtons(true, false, true);
    outFromCar = true;
    inVehicle = false;
    player->ResetRotation();
}

void PlayerInteractionsManager::DieInCar() {
    // Unlike GetOutFromVehicle, this does not wait for the player to be seated: death can come in
    // the middle of the blend, which is why the flags and the timer of the entry are cleared
    // below.
    if (!inVehicle) return;
    if (LastDrivableVehicle->Specific().HasRadio) RadioManager::Instance->DisableRadio();
    player->Dead = true;
    if (LastDrivableVehicle->GetVehicleType() == VehicleType::Bike) {
        SwitchSkeletons(false, true);
        player->ReplaceOnRagdoll(false, false);
    } else {
        // Tanks and motorcycles go this way too, at any speed and with the car's animation length.
        player->JumpOutFromVehicle(
            {.canWakeUp = false, .animationTimeLength = JumpOutFromCarAnimationLenght, .lookOnVehicleFirst = false});
    }
    CameraManager& camera = CameraManager::Instance();
    camera.SetMode(camera.CameraModeOnDead);
    LastDrivableVehicle->GetOut();
    // Without these the one who comes back would keep the seat's hit box and never swim, and could take no vehicle.
    player->ProceedDriverStatus(*LastDrivableVehicle, false);
    animationController->tweakStart = false;
    tweakTimer = 0.f;
    MovePlayerToVehicle = false;
    outFromCar = true;
    inVehicle = false;
    // Comes last, so that the sequence starts with a player who already counts as out of the
    // vehicle.
    CharacterController::PlayerDieManager::Instance().OnPlayerDie();
}

}  // namespace KavoGame::Character
