// The player's side of a ride: the walk to the door, the seat, and the ways out.

#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "game/camera_input/camera_manager.h"
#include "game/character/locomotion/dont_go_through_things.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/character/sensors/character_sensor.h"
#include "game/core/pool/pool_manager.h"
#include "game/vehicles_traffic/vehicles/drivable_bike.h"
#include "game/vehicles_traffic/vehicles/driver_vehicle_status.h"
#include "game/vehicles_traffic/vehicles/vehicle_controller.h"
#include "game/vehicles_traffic/vehicles/vehicle_specific.h"

namespace KavoGame::Character::CharacterController {
namespace {

using namespace engine;
using GlobalComponent::PoolManager;
using Vehicle::DrivableVehicle;

constexpr float MoveToCarTimeout = 10.f;      // seconds, after which the player is simply put in the seat
constexpr float BlocketMoveToCarSpeed = 7.f;  // km/h of the vehicle, above which that time does not run
constexpr float RangeToStop = 15.f;           // metres
// Compared with a squared distance, so the player must come within about 0.71 m of the point.
constexpr float DistanceForDoor = 0.5f;       // square metres
constexpr float kLeapTime = 0.1f;             // seconds from the start of a jump until the camera follows

// A bicycle supplies its own point for the driver. Other vehicles must have a controller with a
// skeleton, from which the hips are taken.
Object& DriversHipsIn(DrivableVehicle& vehicle) {
    if (const auto* bicycle = vehicle.As<Vehicle::DrivableBike>()) return *bicycle->DriverStatPoint;
    return *Human::GetHipsTransform(*vehicle.controller->VehicleSpecific->Skeleton);
}

}  // namespace

// Sets the direction for this step, either from the walk to a vehicle or from the stick relative
// to the camera. The camera's forward is flattened and normalized again, so looking down does not
// slow the player. Outside a walk the timer is held at zero, so the next walk starts its count
// afresh.
void Player::MoveToCarFunction(Vec2 moveInput) {
    if (MoveToCar) return WalkToCar(moveInput);
    camForward = Normalized(Flat(cam->Forward()));
    move = moveInput.y * camForward + moveInput.x * cam->Right();
    MoveToCarTimer = 0.f;
}

// Needs LastDrivableVehicle to be set for as long as MoveToCar is.
void Player::WalkToCar(Vec2 moveInput) {
    PlayerInteractionsManager& hub = *PlayerInteractionsManager::Instance();
    const Ref<DrivableVehicle> vehicle = hub.LastDrivableVehicle;

    // A vehicle above 7 km/h sets the time back to zero instead of pausing it, so the ten seconds
    // must pass in one stretch.
    MoveToCarTimer = vehicle->Speed() > BlocketMoveToCarSpeed ? 0.f : MoveToCarTimer + time::Delta();
    // Comes before the checks of range and stick, and does not ask whether the door is blocked.
    // The timer is left standing, because GetInOutVehicle reads it to choose the instant way in.
    if (MoveToCarTimer >= MoveToCarTimeout && vehicle->IsAbleToEnter()) return TakeTheWheel();
    // Any push of the stick gives the player back control.
    if (Distance(Self().Position(), vehicle->Self().Position()) > RangeToStop || moveInput != Vec2{})
        return StopWalkingToCar();
    if (!agent) return;

    agent->SetEnabled(true);
    // Renewed every step of the walk, since the vehicle may still be rolling.
    agent->SetDestination(CarToMove->Position());
    Vec3 offset;
    // A blocked door does not end the walk: the player keeps trying until the timeout above. The
    // offset is required by the call but not used here.
    if (DistanceSquared(Self().Position(), CarToMove->Position()) <= DistanceForDoor && vehicle->IsAbleToEnter() &&
        !vehicle->IsDoorBlockedOffset(BlockedLayerMask, Self(), offset))
        TakeTheWheel();
    // The agent supplies the direction, and MoveBody carries it out later in the step.
    move = SmoothVelocityVector(Normalized(agent->SteeringPoint() - Self().Position()));
}

void Player::StopWalkingToCar() {
    MoveToCar = false;
    if (agent) agent->SetEnabled(false);
}

void Player::TakeTheWheel() {
    StopWalkingToCar();
    PlayerInteractionsManager::Instance()->InteractionWithVehicle();
}

// A seated player must not collide with the vehicle around it or be pushed by physics, so the
// collider goes off and the body becomes kinematic.
void Player::SetSeated(bool seated) {
    animController->SetEnabled(!seated);
    collider->SetEnabled(!seated);
    dontGoThroughThings->SetEnabled(!seated);
    CharacterSensor->Self().SetActive(!seated);
    rigidbody->SetKinematic(seated);
}

// There are three courses: an instant entry, a forced exit, and an animated passage in either
// direction. The first two return early and clear AnimateGetInOut, which the third sets.
void Player::GetInOutVehicle(bool isInOut, bool force, DrivableVehicle& vehicle, bool crash) {
    SetSeated(isInOut);
    Vec3 offset;
    if (isInOut) {
        SetEnabled(false);
        InitWeapon(kFists);
        if (MoveToCarTimer >= MoveToCarTimeout || !vehicle.HasEnterAnimation()) {
            EnterToVehicleInstantly(vehicle);
            // Otherwise the expired time would make the next entry instant as well.
            MoveToCarTimer = 0.f;
            return;
        }
    } else {
        // An instant entry, or the end of the blend in OnLateFrame, has switched the animator off.
        animController->MainAnimator->SetEnabled(true);
        // The door test must stay first: it fills in the offset that ForcedOutOfTheVehicle needs,
        // and with the crash flag in front it would be skipped.
        if (vehicle.IsDoorBlockedOffset(BlockedLayerMask, Self(), offset) || crash || !vehicle.HasExitAnimation())
            return ForcedOutOfTheVehicle(offset, vehicle);
    }
    vehicle.AnimateGetInOut = true;
    if (Self().IsActive()) Run(ApplyOffset(offset));
    // ApplyOffset moves the body at the end of the frame, so the offset is added here to judge the
    // side from where the player will stand.
    animController->GetInOutVehicle({.vehicleType = vehicle.GetVehicleType(),
                                     .isGettingIn = isInOut,
                                     .force = force,
                                     .isLeft = vehicle.PointOnTheLeft(Self().Position() + offset)});
}

void Player::EnterToVehicleInstantly(DrivableVehicle& vehicle) {
    vehicle.AnimateGetInOut = false;
    animController->MainAnimator->SetEnabled(false);
    Self().SetPosition(vehicle.VehiclePoints.At(Vehicle::VehiclePointsContainer::Door).Position());
    // Such a vehicle poses the player itself, so neither the trigger nor the copied skeleton is
    // wanted.
    if (vehicle.IsControlsPlayerAnimations()) return;
    animController->SetGetInTrigger();
    PlayerInteractionsManager::Instance()->TweakingSkeleton(*GetMetarig(), *vehicle.GetDriverSkeletonRoot(), true);
}

void Player::ForcedOutOfTheVehicle(Vec3 offset, DrivableVehicle& vehicle) {
    // Detached first, or the vehicle would carry the player along after the exit.
    Self().SetParent(nullptr);
    animController->MainAnimator->Rebind();
    vehicle.AnimateGetInOut = false;
    SetEnabled(true);
    PutAt(vehicle.Self().Position() + offset);
}

Routine Player::ApplyOffset(Vec3 offset) {
    co_await EndOfFrame();
    PutAt(Self().Position() + offset);
}

void Player::PutAt(Vec3 position) {
    Self().SetPosition(position);
    // Or the next step's ray from the seat would meet the vehicle's body and set the player back inside it.
    dontGoThroughThings->SetPrevPostion(position);
}

// The vehicle is handed over now, so a new choice of LastDrivableVehicle during the jump does not
// change it. The routine takes its arguments by value because it outlives this call.
void Player::JumpOutFromVehicle(const JumpOut& jump) {
    Run(PlayJumpOut(jump, PlayerInteractionsManager::Instance()->LastDrivableVehicle));
}

Routine Player::PlayJumpOut(JumpOut jump, Ref<DrivableVehicle> vehicle) {
    CameraManager& camera = CameraManager::Instance();
    animController->SetEnabled(true);
    animController->MainAnimator->SetEnabled(true);
    animController->GetInOutVehicle(
        {.vehicleType = vehicle->GetVehicleType(), .isLeft = true, .jump = true, .jumpInAir = jump.jumpInAir});
    co_await NextStep();

    // JumpOutPosition is optional, and without it the player leaps from the seat.
    if (vehicle->VehiclePoints.JumpOutPosition && !Dead)
        Self().SetPosition(vehicle->VehiclePoints.JumpOutPosition->Position());
    co_await Seconds(kLeapTime);
    camera.SetCameraTarget(jump.lookOnVehicleFirst ? vehicle->Self() : Self());
    co_await Seconds(jump.animationTimeLength);

    // Physics and control come back only after the animation: with a length of 1.5 s that is 1.6 s
    // after the leap began, the camera's 0.1 s included.
    Self().SetParent(nullptr);
    collider->SetEnabled(true);
    rigidbody->SetKinematic(false);
    SetEnabled(true);
    CharacterSensor->Self().SetActive(true);
    if (jump.isReplaceOnRagdoll) {
        ReplaceOnRagdoll(jump.canWakeUp, false);
        // The replacement may leave no ragdoll, and then the camera stays with the player.
        camera.SetCameraTarget(currentRagdoll ? *GetHipsTransform(*currentRagdoll) : Self());
    } else {
        camera.SetCameraTarget(Self());
    }
    if (jump.revertYRotateOnFinish) {
        Self().SetRotation(LookRotation(-Self().Forward()));
        // The stick is read relative to the camera, so the camera turns about too and forward
        // remains the way the player faces.
        cam->SetRotation(Self().Rotation());
    }
    ResetRotation();
}

void Player::ProceedDriverStatus(DrivableVehicle& vehicle, bool isGettingIn) {
    PoolManager& pool = *PoolManager::Instance();
    if (!isGettingIn) {
        // There is nothing to return after a ride in a vehicle whose driver is not vulnerable.
        if (InitiatedDriverStatus) pool.ReturnToPool(InitiatedDriverStatus);
        return;
    }
    if (!vehicle.IsDriverVulnerable()) return;

    const auto status = pool.GetFromPool<Enemy::DriverVehicleStatus>(DriverStatusPrefab);
    InitiatedDriverStatus = status;
    status->DamageEvent.Add(vehicle, &DrivableVehicle::OnDriverVehicleStatusDamageEvent);
    const Ref<DrivableVehicle> forwardedTo = vehicle;
    // Cleanup hangs on the return to the pool, so it happens whoever returns the status. Without
    // it a reused status would go on reporting damage to the old vehicle. That vehicle may be gone
    // by then, hence the check.
    pool.AddBeforeReturnEvent(status, {*this, [this, status, forwardedTo](Object&) {
                                           if (status && forwardedTo)
                                               status->DamageEvent.Remove(
                                                   *forwardedTo, &DrivableVehicle::OnDriverVehicleStatusDamageEvent);
                                           InitiatedDriverStatus = nullptr;
                                       }});
    const Object& hips = DriversHipsIn(vehicle);
    status->Self().SetParent(vehicle.Self());
    status->Self().SetPositionAndRotation(hips.Position(), hips.Rotation());
    status->Init(Self());
}

}  // namespace KavoGame::Character::CharacterController
