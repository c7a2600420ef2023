// How the player's body gets from beside a vehicle into its seat.

#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "engine/scene/time.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/transform_utils.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"

namespace KavoGame::Character {
namespace {

using namespace engine;
using Vehicle::VehicleType;

constexpr float kAtTheDoor = 0.1f;              // metres
constexpr float kAnimatedShare = 0.9f;          // of the blend; after that the animator is off
constexpr float kSitRate = 2.f;                 // of the way, a second
constexpr float kBicyclePositionShare = 0.01f;  // on a bicycle the bones turn, and hardly move

}  // namespace

// OnLateFrame and SwitchSkeletons work on the two roots stored here, so this has to run before
// them, with LastDrivableVehicle set.
void PlayerInteractionsManager::PrepareSkeletons(float blendSeconds) {
    skeletonInVehicle = LastDrivableVehicle->GetDriverSkeletonRoot();
    skeletonCharacter = player->GetMetarig();
    tweakTimeOut = blendSeconds;
}

// A Moto is mounted from the side the player stands on, and forceEnter makes no difference to it.
// For other types a forced entry uses the hijacker's point instead of the door.
Object& PlayerInteractionsManager::EntryPoint() const {
    using enum Vehicle::VehiclePointsContainer::Entry;
    const DrivableVehicle& vehicle = *LastDrivableVehicle;
    if (vehicle.GetVehicleType() != VehicleType::Moto) return vehicle.VehiclePoints.At(forceEnter ? Hijacker : Door);
    return vehicle.VehiclePoints.At(vehicle.PointOnTheLeft(player->Self().Position()) ? Door : OtherSide);
}

void PlayerInteractionsManager::MovePlayerToVehicleFunction() {
    if (!LastDrivableVehicle) MovePlayerToVehicle = false;
    if (!MovePlayerToVehicle) return;

    const Object& point = EntryPoint();
    Object& body = player->Self();
    // The step covers a share of the remaining gap, so the approach slows down near the point: at
    // a speed of 5 and a frame of 0.02 s it closes a tenth. The snap below finishes it.
    body.SetPositionAndRotation(Lerp(body.Position(), point.Position(), time::Delta() * MovePlayerToVehicleSpeed),
                                Slerp(body.Rotation(), point.Rotation(), RotatePlayerToVehicleSpeed));
    if (Distance(body.Position(), point.Position()) >= kAtTheDoor) return;
    MovePlayerToVehicle = false;
    body.SetPositionAndRotation(point.Position(), point.Rotation());
    player->StopWalkingToCar();
}

void PlayerInteractionsManager::OnLateFrame() {
    // The player met at the start may have been despawned since, as the demo of spawning does.
    if (!animationController || !animationController->tweakStart) return;
    CharacterController::AnimationController& body = *animationController;
    // In a blend of one second the animator goes off past 0.9 s, and the last tenth is left to
    // TweakingSkeleton.
    if (tweakTimer > kAnimatedShare * tweakTimeOut) body.MainAnimator->SetEnabled(false);
    if (tweakTimer > tweakTimeOut) {
        body.tweakStart = false;
        // Besides readying the next blend, the zero makes the TweakingSkeleton call at the end of
        // this frame a blend of nothing, so the pose just copied stays.
        tweakTimer = 0.f;
        if (LastDrivableVehicle->GetVehicleType() != VehicleType::Moto)
            TweakingSkeleton(*skeletonCharacter, *skeletonInVehicle, true);
    } else {
        tweakTimer += time::Delta();
    }
    if (LastDrivableVehicle->MoveCharacterToSitPosition)
        MoveCharacterToSitPosition(LastDrivableVehicle->VehiclePoints.DriverPosition->Position());
    // The elapsed seconds serve directly as the share: at 0.3 s a bone closes 30 percent of the
    // gap left in that frame, so the pull grows with time.
    TweakingSkeleton(*skeletonCharacter, *skeletonInVehicle, false, tweakTimer);
}

void PlayerInteractionsManager::MoveCharacterToSitPosition(Vec3 sitPosition) {
    player->Self().SetPosition(Lerp(player->Self().Position(), sitPosition, kSitRate * time::Delta()));
}

// Walks down the character's skeleton and pairs bones by name. A bone without a namesake is
// skipped together with everything below it. Parents are set before their children, because moving
// a parent carries the children along.
void PlayerInteractionsManager::TweakingSkeleton(Object& character, const Object& vehicle, bool instantly,
                                                 float tic) const {
    // Tested first, so an instant copy does not read LastDrivableVehicle and works for whatever
    // skeleton the caller passes.
    if (instantly) {
        character.SetLocalRotation(vehicle.LocalRotation()).SetLocalPosition(vehicle.LocalPosition());
    } else if (LastDrivableVehicle->GetVehicleType() == VehicleType::Bike) {
        // At a tic of 0.5 a bone turns half of the way but moves only 0.005 of it.
        character.SetPositionAndRotation(Lerp(character.Position(), vehicle.Position(), tic * kBicyclePositionShare),
                                         Slerp(character.Rotation(), vehicle.Rotation(), tic));
    } else {
        character.SetLocalRotation(Slerp(character.LocalRotation(), vehicle.LocalRotation(), tic))
            .SetLocalPosition(Lerp(character.LocalPosition(), vehicle.LocalPosition(), tic));
    }
    for (int i = 0; i < character.ChildCount(); ++i) {
        Object& bone = character.Child(i);
        if (const Ref<Object> ideal = vehicle.FindChild(bone.Name())) TweakingSkeleton(bone, *ideal, instantly, tic);
    }
}

void PlayerInteractionsManager::SwitchSkeletons(bool on, bool isAnimatorRebind) {
    if (on) {
        // Of two skeletons side by side, an animator binds the first.
        skeletonCharacter->SetParent(skeletonInVehicle->Parent());
        skeletonCharacter->SetSiblingIndex(0);
        // Rebinding has to follow the change of parent, since an animator binds to the hierarchy
        // it finds at that moment.
        if (isAnimatorRebind) LastDrivableVehicle->Self().Get<Animator>()->Rebind();
    } else {
        GlobalComponent::Utils::Mount(*skeletonCharacter, *player->rootModel);
        if (isAnimatorRebind) player->animController->MainAnimator->Rebind();
    }
}

}  // namespace KavoGame::Character
