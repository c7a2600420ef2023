#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/core/slow_update_proc.h"

namespace KavoGame::Character::CharacterController {
class AnimationController;
class Player;
}  // namespace KavoGame::Character::CharacterController

namespace KavoGame::Shop {
class AmmoShop;
}

namespace KavoGame::Vehicle {
class DrivableVehicle;
}

namespace KavoGame::Character {

/// The scene's way to its player, and the go-between of player and vehicles: it chooses the vehicle to take, shows the
/// buttons for getting in and out, and takes the player through each. docs/vehicles.md walks through a ride.
class PlayerInteractionsManager final : public engine::Component {
public:
    using DrivableVehicle = Vehicle::DrivableVehicle;

    static constexpr engine::Order kOrder = engine::Order::Early;
    /// Metres within which a vehicle can be taken.
    static constexpr float distanceForDisableGetIn = 6.f;

    /// The first that was created; empty when the scene has none.
    static engine::Ref<PlayerInteractionsManager> Instance() { return instance; }
    /// These also answer in a scene without a manager.
    static engine::Ref<CharacterController::Player> ScenePlayer() { return instance ? instance->Player() : nullptr; }
    static bool IsPlayerInVehicle() { return instance && instance->inVehicle; }
    /// It sits in a vehicle that has one.
    static bool IsPlayerByARadio();

    /// Searches the scene until it has found one.
    engine::Ref<CharacterController::Player> Player();

    /// The vehicle that has been chosen, is being entered or is driven.
    engine::Ref<DrivableVehicle> LastDrivableVehicle;
    /// The player is seated in it.
    bool inVehicle = false;
    engine::Ref<engine::Object> GetInVehicleButton;
    engine::Ref<engine::Object> GetOutVehicleButton;

    /// The player is being drawn to the door: by this share of the way a second, and of the turn a frame.
    bool MovePlayerToVehicle = false;
    float MovePlayerToVehicleSpeed = 10.f;
    float RotatePlayerToVehicleSpeed = 1.f;

    /// The stand that the player was at last, and the button that shows while it is there.
    engine::Ref<Shop::AmmoShop> LastVisibleShop;
    engine::Ref<engine::Object> GetInShopButton;
    /// Shows near the entrance of a station.
    engine::Ref<engine::Object> GetInMetroButton;

    /// The roots of the player's own bones, and of the seat's that it is getting on or sits on.
    engine::Ref<engine::Object> skeletonCharacter;
    engine::Ref<engine::Object> skeletonInVehicle;

    bool IsAbleToInteractWithVehicle() const;
    bool IsDrivingAVehicle() const;
    /// Not until the player has sat down.
    bool IsPossibleGetOut() const;

    // Choosing a vehicle

    void NewNearestVehicle(DrivableVehicle& vehicle);
    void ClearNearestVehicle() { nearestVehicles.clear(); }
    /// Forgets those that have been destroyed or have gone back to the pool.
    void DropVanishedVehicles();
    /// Offers one of those that are near.
    void ChooseNearestVehicle();

    // Getting in and out

    /// Sets off for the chosen vehicle, if the player is free to.
    void GetIntoVehicle();
    /// Takes the wheel, once the player is at the door.
    void InteractionWithVehicle();
    /// `isRaggdol` is for a rider who has been thrown off.
    void GetOutFromVehicle(bool isRaggdol);
    void DieInCar();

    /// With `wait`, and also just after an exit, the change comes some seconds later.
    void SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait);
    /// For when the player's vehicle has exploded.
    void ResetGetInOutButtons();

    // The skeleton

    /// Moves a bone and those below it to their namesakes' poses: all the way, or by the share `tic`.
    void TweakingSkeleton(engine::Object& character, const engine::Object& vehicle, bool instantly,
                          float tic = 1.f) const;
    /// Lends the player's bones to the bicycle's animator, or takes them back.
    void SwitchSkeletons(bool on, bool isAnimatorRebind);

private:
    void OnCreate() override;
    void OnStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void SlowUpdate() {}
    void OnFrame() override { MovePlayerToVehicleFunction(); }
    void OnLateFrame() override;

    void GetInOutCar(bool isIn);
    void GetInOutTank(bool isIn);
    void GetInOutMoto(bool isIn, bool isRagdoll);
    void GetInOutBike(bool isIn);
    void GetInOut(bool isIn, bool isRagdoll);
    void PrepareSkeletons(float blendSeconds);
    void WalkTo(engine::Object& point);
    void StandUpright() const;
    bool IsReplaceOnRagdollAfterAnimation() const;

    engine::Object& EntryPoint() const;
    void MovePlayerToVehicleFunction();
    void MoveCharacterToSitPosition(engine::Vec3 sitPosition);

    void Offer(DrivableVehicle& vehicle);
    float DistanceTo(const DrivableVehicle& vehicle);
    engine::Routine InVehicleButton();
    engine::Routine OutVehicleButton(bool key);
    void AddObstacle(DrivableVehicle& vehicle);
    void RemoveObstacles();

    static inline engine::Ref<PlayerInteractionsManager> instance;

    engine::Ref<CharacterController::Player> player;
    float tweakTimer = 0.f;  // seconds into the blend from one to the other
    float tweakTimeOut = 0.f;
    engine::Ref<CharacterController::AnimationController> animationController;  // the player's
    bool forceEnter = false;                                                    // a driver has to be thrown out

    std::vector<engine::Ref<DrivableVehicle>> nearestVehicles;
    std::vector<engine::Ref<DrivableVehicle>> vehiclesWithObstacles;
    bool outFromCar = false;
    bool currentStateForGetInButton = false;
    GlobalComponent::SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 0.1f};
};

}  // namespace KavoGame::Character
