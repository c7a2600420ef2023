// Clinging to walls and climbing them, which only the player does.

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/contact.h"
#include "engine/scene/object.h"
#include "game/camera_input/camera_manager.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/locomotion/climbing_sensors.h"
#include "game/character/locomotion/tweener.h"
#include "game/character/rope/rope.h"

namespace KavoGame::Character::CharacterController {

using namespace engine;

namespace {

constexpr float kLiftSeconds = 0.2f;
constexpr float kLiftReach = 1.f / 1.5f;  // metres forward
/// Two normals whose dot product is below this belong to different walls.
constexpr float kSameWall = 0.8f;

}  // namespace

void AnimationController::hasWall(bool value) {
    // The exchange stores the new value and compares the old one, so the camera is reconfigured
    // only when the wall is found or lost, not at each check.
    if (std::exchange(_hasWall, value) == value) return;
    if (const Ref<Modes::CameraMode> mode = CameraManager::Instance().GetCameraMode())
        mode->SetCameraConfigMode(_hasWall ? Symbol{"WallClimb"} : Symbol{"Default"});
}

void AnimationController::WallClimbCheck() {
    if (OnGround) {
        hasWall(false);
    } else {
        CheckClimbSensors();
    }

    if (animState != AnimState::WallClimb) return;
    // The push goes along WallNormal, so a zero normal gives no jump. The body must also be
    // falling: while it rises, a jump counts as a leap up the wall in CheckClimbSensors.
    if (input.jump && !Near(WallNormal, kZero) && rbody->Velocity().y < 0.f) {
        JumpOffTheWall();
    } else if (!_hasWall) {
        animState = AnimState::Move;
    }
}

void AnimationController::CheckClimbSensors() {
    game::ClimbingSensors::Reading reading;
    if (climbingSensors) {
        reading = climbingSensors->CheckWall();
        hasWall(reading.hasWall);
    }

    const bool leapingUpTheWall = input.jump && _hasWall && rbody->Velocity().y > 0.f;
    if (leapingUpTheWall || tweening) return;
    // The ledge is tested before the hold. With only the lower ray hitting, the sensors may still
    // report a remembered wall, and TakeHold would then keep the player hanging below the top.
    if (reading.shouldClimbToTop && animState == AnimState::WallClimb) {
        LiftOverLedge();
    } else if (_hasWall && !input.jump && ropeState != RopeShootState::FlyStarting) {
        TakeHold();
    }
}

void AnimationController::LiftOverLedge() {
    // Stops CheckClimbSensors from starting another lift or taking hold until the tween's callback
    // clears it.
    tweening = true;
    // The local position is read as an offset in this object's space, so TopPoint has to be its
    // direct child. At local (0, 1.5, 0.2) the target is about (0, 1.5, 0.87).
    const Vec3 onTop = Self().PointToWorld(climbingSensors->TopPoint->LocalPosition() + kForward * kLiftReach);
    Tweener::Instance().MoveTo(Self(), onTop, kLiftSeconds, {*this, [this] { tweening = false; }});
}

void AnimationController::TakeHold() {
    ropeState = RopeShootState::Default;
    animState = AnimState::WallClimb;
    rbody->SetGravity(false);
    forwardAmount = input.inputMove.y;
    strafeAmount = input.inputMove.x;
    if (rope && rope->RopeEnabled()) rope->Disable();
}

void AnimationController::JumpOffTheWall() {
    log::Info("JumpOffTheWall...");
    animState = AnimState::Move;
    if (climbingSensors) climbingSensors->DisableSensorsForJumpOffTheWall();
    rbody->AddForce(WallNormal * JumpOffTheWallForce, engine::Push::Impulse);
}

void AnimationController::FaceWall(const Contact& contact) {
    if (animState != AnimState::WallClimb) return;
    WallNormal = kZero;
    reverseTurn = false;
    for (const ContactPoint& point : contact.points) {
        // The comparison comes before the addition, so a point is measured against the earlier
        // ones. Normals (0, 0, 1) and (1, 0, 0) have a dot product of 0, which marks a corner, and
        // their sum faces it diagonally.
        reverseTurn = reverseTurn || (!Near(WallNormal, kZero) && Dot(WallNormal, point.normal) < kSameWall);
        if (IsClimbAngle(point.normal)) WallNormal += point.normal;
    }
    // With no climbable point the sum is zero and has no direction to face.
    if (Near(WallNormal, kZero) || !_hasWall) return;
    WallNormal = Normalized(WallNormal);
    Self().SetRotation(LookRotation(-WallNormal));
}

void AnimationController::ClimbWithAnimation() {
    const Vec3 climb = Self().DirectionToLocal(MainAnimator->RootVelocity());
    // The clip drives the sideways and upward speed, while the forward part is a constant press
    // against the wall. In a corner that press is dropped.
    rbody->SetVelocity(Self().DirectionToWorld({climb.x, climb.y, reverseTurn ? 0.f : ClimbingForwardSpeed}));
}

}  // namespace KavoGame::Character::CharacterController
