/*
 * Turns the player's input into the motion of a bicycle and its animation. BikeController reads
 * the axes, charges stamina and drives the wheels, while BikeAnimatorController passes the
 * resulting steering, pedalling and speed to the animator. They share the flag crashed: it is up
 * from mounting until the rider sits and again from the start of a fall, and shuts off throttle
 * and steering meanwhile.
 */
#include "game/vehicles_traffic/vehicles/bike_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "engine/scene/time.h"
#include "game/camera_input/controls/controls.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/transform_utils.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"

namespace KavoGame::Vehicle {
namespace {

using namespace engine;
using Character::PlayerInteractionsManager;
using GlobalComponent::Controls::GetAxis;

constexpr float StaminaPerSecond = 1.f;
constexpr float StaminaPerJump = 3.f;
constexpr float kExhausted = 10.f;      // stamina
constexpr float jumpForce = 160'000.f;  // newtons, for one step
constexpr float kLeastLean = 0.3f;
constexpr float kLeanTorque = 5000.f;  // N m
constexpr float kReverseShare = 0.2f;
constexpr float DropFromTimeOut = 0.05f;   // seconds
constexpr float DropFromOffsetRate = 2.f;  // metres above the seat, and again if it lies on its back

constexpr float maxAnimatorSpid = 4.f;   // the pace of the pedals at top speed
constexpr float tweakingTimeout = 0.3f;  // seconds

}  // namespace

void BikeController::Init(Vehicle::DrivableVehicle& vehicle) {
    VehicleController::Init(vehicle);
    TakeOver(vehicle);
    SetCameraConfig("Bike");
    Self().Get<BikeAnimatorController>()->Init(*vehicle.Self().Get<Animator>());
}

void BikeController::DeInit(Delegate<> callbackAfterDeInit) {
    MainRigidbody->SetLocks({});
    // This step and the one before still use DrivableVehicle and MainRigidbody, so the base class,
    // which also receives the callback, comes last.
    LetGo(*DrivableVehicle, primordialCenterOfMass);
    Self().Get<BikeAnimatorController>()->DeInit();
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

void BikeController::OnFrame() {
    if (!IsInitialized) return;
    // The order matters: Inputs sets MotorInput, SpendStamina may clear it, and Lean and the rear
    // wheel must see what is left.
    Inputs();
    SpendStamina();
    Lean();
    Speed = DrivableVehicle->Speed();
    FrontWheelCollider->SetSteerAngle(steerInput * SteerAngle);
    DriveRearWheel(Speed, 1.f, kReverseShare);
    brakingNow = ApplyBrakes();
}

void BikeController::Inputs() {
    leanInput = GetAxis(LeanAxeName);
    if (GlobalComponent::Controls::GetButtonDown("Jump")) Jump();
    MotorInput = crashed ? 0.f : GetAxis(ThrottleAxeName);
    steerInput = crashed ? 0.f : GetAxis(SteerAxeName);
    // Negative throttle while still rolling forward does not count as reversing.
    reversing = MotorInput < 0.f && DrivableVehicle->Speed() < 0.f;
}

void BikeController::Jump() const {
    if (!RearWheelCollider->IsGrounded()) return;
    player->stats.stamina.SetAmount(-StaminaPerJump);
    MainRigidbody->AddForce(kUp * jumpForce);
}

void BikeController::SpendStamina() {
    Character::Stats::CharacterStat& stamina = player->stats.stamina;
    // Without forward throttle the stat gets its own update, and pedalling backwards is neither
    // charged nor cut off.
    if (MotorInput <= 0.f) return stamina.DoFixedUpdate();
    stamina.SetAmount(-StaminaPerSecond * time::Delta());
    // At 1 per second, 30 drops to 10 in 20 s of pedalling. The cut holds for this frame alone,
    // since Inputs reads the axis afresh in the next.
    if (stamina.Current <= kExhausted) MotorInput = 0.f;
}

void BikeController::Lean() const {
    // Also keeps a crashed rider from leaning, because MotorInput is 0 then. Half input gives 0.5
    // * 5000 = 2500 N m.
    if (std::abs(leanInput) > kLeastLean && MotorInput > 0.f)
        MainRigidbody->AddLocalTorque(kRight * (leanInput * kLeanTorque));
}

void BikeController::OnLateFrame() {
    // Holds the bicycle upright on the ground and leaves its roll free in the air.
    if (IsInitialized && DrivableVehicle->IsAnyWheelGrounded())
        GlobalComponent::Utils::SetRoll(DrivableVehicle->Self(), 0.f);
}

void BikeController::DropFromSpeed(float relativeSpeed) {
    if (std::abs(relativeSpeed) >= DropSpeed || !DrivableVehicle->IsAnyWheelGrounded()) DropFrom();
}

Routine BikeController::FallOff() {
    PlayerInteractionsManager& hub = *PlayerInteractionsManager::Instance();
    crashed = true;
    co_await Seconds(DropFromTimeOut);
    // The ride may have ended during the wait, and the steps below must not run then.
    if (!IsInitialized) co_return;
    Object& rider = player->Self();
    // Must come before SetParent(nullptr), while local coordinates are still those of the rider's
    // parent.
    rider.SetLocalPosition(kUp * DropFromOffsetRate);
    if (Self().Up().y < 0.f) rider.Move(kUp * DropFromOffsetRate);
    rider.SetParent(nullptr);
    hub.SwitchSkeletons(false, false);
    player->ResetRotation();
    player->ReplaceOnRagdoll(true, false);
    MainRigidbody->SetLocks({});
    if (const Ref<Object> ragdoll = player->GetCurrentRagdoll()) GlobalComponent::Utils::SetRoll(*ragdoll, 0.f);
    hub.GetOutFromVehicle(true);
}

void BikeAnimatorController::Init(Animator& bicycleAnimator) {
    tweakingTimer = 0.f;
    playerInteractionsManager = PlayerInteractionsManager::Instance();
    bikeController = Self().Get<BikeController>();
    bikeController->crashed = true;
    animator = bicycleAnimator;
    animator->SetEnabled(true);
}

void BikeAnimatorController::DeInit() {
    animator->Rebind();
    std::exchange(animator, nullptr)->SetEnabled(false);
    sit = false;
}

void BikeAnimatorController::OnFrame() {
    if (!animator) return;
    // The exchange is reached just when the player is in the vehicle, and lets Mount start once
    // per ride; DeInit clears sit for the next.
    if (PlayerInteractionsManager::IsPlayerInVehicle() && !std::exchange(sit, true)) Run(Mount());
    // Maps -1..1 to 0..1, with 0.5 for straight ahead.
    animator->SetFloat("Steer", (bikeController->steerInput + 1.f) / 2.f);
    // The cast drops the fraction, so an input of 0.6 counts as 0.
    animator->SetInt("Direction", static_cast<int>(bikeController->MotorInput));
    animator->SetFloat("Speed", bikeController->Speed * maxAnimatorSpid / bikeController->maxSpeed);
    animator->SetBool("Revers", bikeController->reversing);
}

Routine BikeAnimatorController::Mount() {
    isTweaking = true;
    // With frames of 0.02 s this is 0.34 s, a little longer than the blend in OnLateFrame that
    // isTweaking has just started.
    co_await Seconds(2.f * time::Delta() + tweakingTimeout);
    // After a slow frame the wait can outrun the blend: "Enter" set then is undone by the swap, and the rider stands.
    while (isTweaking) co_await NextFrame();
    animator->SetBool("Enter", true);
    co_await Seconds(TimeToSit);
    animator->SetBool("Sit", true);
    bikeController->crashed = false;
}

void BikeAnimatorController::OnLateFrame() {
    if (!isTweaking) return;
    PlayerInteractionsManager& hub = *playerInteractionsManager;
    tweakingTimer += time::Delta();
    hub.TweakingSkeleton(*hub.skeletonCharacter->FindChild("hips"), *hub.skeletonInVehicle->FindChild("hips"), false,
                         tweakingTimer);
    if (tweakingTimer < tweakingTimeout) return;
    hub.SwitchSkeletons(true, true);
    tweakingTimer = 0.f;
    // Releases the loop in Mount, so the skeletons must have been swapped by now.
    isTweaking = false;
}

}  // namespace KavoGame::Vehicle
