/*
 * Builds the state that trailing cameras share. Each fixed step filters the target's position,
 * measures the room that walls leave and then moves the follow point, so walls are judged from the
 * point of the step before. The protected helpers turn that state and the player's input into
 * angles and a point to look at. `Init` has to come first, as it fetches `config`.
 */
#include "game/camera_input/modes/chase_camera_mode.h"

#include "engine/scene/time.h"
#include "game/camera_input/collision/camera_collision.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/utils/camera_math.h"
#include "game/camera_input/utils/debug.h"

namespace KavoGame::Character::Modes {

using namespace engine;
using namespace Utils;

namespace {

// In seconds
constexpr float kHoldAfterActivation = 1.f;
constexpr float kHoldAfterReset = 0.1f;
constexpr float kStillTurning = 0.1f;

}  // namespace

void ChaseCameraMode::Init() {
    InitWithConfig();

    const Vec3 start = Target->Position();
    if (LerpFromLastPos) follow.targetPos = start;
    lastTargetPos = start;
    if (dbgRing) follow.ShowRing();
    targetFilter.Reset(start);
    *Utils::DebugDraw::Enabled = true;
    resetTimeout = 0.f;
}

void ChaseCameraMode::OnActivate() {
    config->SetCameraMode(DefaultConfiguration);
    Reset();
}

void ChaseCameraMode::Reset() {
    activateTimeout = kHoldAfterActivation;
}

float ChaseCameraMode::WantedDistance() const {
    return config->GetFloat("Distance");
}

float ChaseCameraMode::PitchGoal() const {
    // The parameter counts degrees downwards, the angle radians upwards: 20 becomes about -0.35.
    return -Radians(config->GetFloat("DefaultYRotation"));
}

void ChaseCameraMode::FixedStepUpdate() {
    targetFilter.AddSample(Target->Position());
    UpdateCollision();
    follow.Follow(targetFilter.GetValue(), *config, CameraObject());
}

void ChaseCameraMode::UpdateCollision() {
    const float wanted = WantedDistance();
    const auto room = collision->ProcessCollision(follow.targetPos + GetOffsetPos(), GetTargetHeadPos(),
                                                  CameraObject().Forward(), wanted);
    collisionTargetDist = room.collisionTarget;
    collisionDistance = room.collisionDistance;
    // The room behind the camera limits the share as well: with 4 wanted and 1 free, it is at most
    // 0.25.
    collisionTargetDist = std::min(collisionTargetDist, collisionDistance / wanted);
    EaseDistanceTo(collisionDistance);

    const bool closingIn = currCollisionTargetDist > collisionTargetDist;
    // Closing in and going back each have their own smoothing time.
    const float smoothTime = closingIn ? collision->GetTargetClipSpeed() : collision->GetReturnTargetSpeed();
    currCollisionTargetDist =
        SmoothDamp(currCollisionTargetDist, collisionTargetDist, collisionTargetVelocity, smoothTime, time::Delta());
}

void ChaseCameraMode::RotateCamera(Vec2 input) {
    rotationInput = input != Vec2{};
    rotationInputTimeout = rotationInput ? 0.f : rotationInputTimeout + time::Delta();

    // The input is already a movement within this frame, so the frame time plays no part.
    TurnAngles(input, rotX, rotY);
    rotY = LimitedPitch(rotY);
}

void ChaseCameraMode::UpdateDistance() {
    // At a share of 1 this is the offset point, at 0 the head; 0.25 lies three quarters of the way
    // to the head.
    cameraTarget = Lerp(follow.targetPos + GetOffsetPos(), GetTargetHeadPos(), 1.f - currCollisionTargetDist);
}

void ChaseCameraMode::HoldBehindTarget() {
    if (InputManager->GetInput(Input::InputType::Reset, false)) activateTimeout = kHoldAfterReset;
    activateTimeout -= time::Delta();
    if (activateTimeout <= 0.f) return;
    rotX = Math::YawOf(Target->Forward());
    rotY = PitchGoal();
}

void ChaseCameraMode::CountDownToReset(float seconds) {
    // Turning counts as stopped after 0.1 seconds, so with `seconds` at 2 the value reaches zero
    // about 2.1 seconds after the last input.
    resetTimeout = rotationInputTimeout < kStillTurning ? seconds : resetTimeout - time::Delta();
}

}  // namespace KavoGame::Character::Modes
