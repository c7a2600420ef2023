// Jumping, falling and gliding.

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/camera_input/camera_manager.h"
#include "game/character/locomotion/animation_controller.h"

namespace KavoGame::Character::CharacterController {

using namespace engine;

namespace {

/// In metres a second, each step: even a jump from a standstill carries the player forward.
constexpr float kForwardNudge = 0.1f;

}  // namespace

bool AnimationController::CanJump() const {
    return input.jump && !IsIn(AnimState::Crouch, AnimState::Death, AnimState::Obstacle, AnimState::MoveAim);
}

void AnimationController::HandleGroundedVelocities() {
    // Without a wish to move, the whole velocity is cleared. Otherwise only the horizontal part is
    // kept, so no fall speed is left over on the ground.
    velocity = WantsToMove() ? Flat(velocity) : kZero;
    // The button alone is not enough: the repeat delay since lastAirTime must have run out, and
    // the animator must be back in its Grounded state.
    if (!CanJump() || time::Now() <= lastAirTime + advancedSettings.jumpRepeatDelayTime || !IsPlaying("Grounded"))
        return;

    JumpEvent();
    OnGround = false;
    animState = AnimState::Jump;
    velocity = WithY(input.camMove * airSpeed, jumpPower);
}

void AnimationController::HandleAirborneVelocities() {
    // Set afresh on each call, so whichever way a rope flight ends, the next airborne step gives
    // gravity back.
    rbody->SetGravity(animState != AnimState::RopeFly);
    if (useRope) {
        gravityMultiplier = animState == AnimState::Move ? fallGravityMultiplier : jumpGravityMultiplier;
    } else {
        // Closes a share of the gap to the wanted velocity: with airControl at 2 and a step of
        // 0.02 s, 4% of it. The goal keeps the present velocity.y, so steering leaves the fall
        // alone.
        velocity = Lerp(velocity, WithY(input.camMove * airSpeed, velocity.y), time::Delta() * airControl);
    }
    // Adds only what exceeds ordinary gravity: a multiplier of 2.5 adds 1.5 times gravity, and a
    // multiplier of 1 adds nothing.
    rbody->AddForce(physics::kGravity * (gravityMultiplier - 1.f));
    if (!player) return;

    velocity += Self().Forward() * kForwardNudge;
    const float fallSpeed = -rbody->Velocity().y;
    if (animState == AnimState::Jump && fallSpeed > jumpToFallSpeed) {
        animState = AnimState::Move;
        log::Info("state change to move..");
    }
    if (fallSpeed > fallToGlideSpeed && EnoughHeightForGlide()) {
        Glide();
    } else {
        _gliding = false;
    }
}

bool AnimationController::EnoughHeightForGlide() const {
    // Height counts only for starting a glide. One already begun may go on close to the ground,
    // until the fall is no faster than fallToGlideSpeed.
    return _gliding || !GroundWithin(MinHeightForGlide);
}

void AnimationController::gliding(bool value) {
    // Only the change into gliding starts the camera, so Glide() can call this step after step
    // without restarting it.
    if (value && !_gliding) StartFlyCamera(false);
    _gliding = value;
}

// A glide steers the fall without slowing it.
void AnimationController::Glide() {
    gliding(true);
    const Vec3 steering = Flat(input.camMove);
    velocity =
        WithY(Normalized(Flat(Self().Forward())) * superheroAirSpeed + steering * superheroFastAirSpeed, velocity.y);

    const float pitch = LerpAngle(0.f, -maxGlideAngle, Length(steering));
    // Brings inputMove.x from -1..1 to 0..1: -1 rolls to maxGlideAngle, 0 stays level, 1 rolls to
    // -maxGlideAngle.
    const float roll = LerpAngle(maxGlideAngle, -maxGlideAngle, (input.inputMove.x + 1.f) * 0.5f);
    CharacterModel->SetLocalRotation(Euler(pitch, 0.f, roll));
}

void AnimationController::StartFlyCamera(bool fast) {
    CameraManager& camera = CameraManager::Instance();
    camera.SetMode(camera.CameraModeOnFly, fast);
    flyCameraEnabled = true;
}

/// Rights the model after a glide, and hands the camera back once a glide or a rope flight has come to rest.
void AnimationController::EndFlightLook() {
    if (!_gliding && CharacterModel->LocalRotation() != kNoRotation) CharacterModel->SetLocalRotation(kNoRotation);
    if (!flyCameraEnabled || !(OnGround || animState == AnimState::WallClimb)) return;

    CameraManager& camera = CameraManager::Instance();
    const Ref<Modes::CameraMode> mode = camera.SetMode(camera.ActivateModeOnStart);
    if (mode && _hasWall) mode->SetCameraConfigMode("WallClimb");
    flyCameraEnabled = false;
}

}  // namespace KavoGame::Character::CharacterController
