#include "game/camera_input/modes/third_person_camera_mode.h"

#include "engine/scene/time.h"
#include "game/camera_input/collision/camera_collision.h"
#include "game/camera_input/config/config.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/utils/camera_math.h"
#include "game/character/aiming/target_manager.h"
#include "game/mission/hero/player_controller.h"

namespace KavoGame::Character::Modes {

using namespace engine;
using namespace Utils;
using Input::InputType;

namespace {

constexpr float kLongestStride = 5.f;   // metres in one frame that still count as movement
constexpr float kSwingPerMetre = 0.2f;  // radians
constexpr float kStandingSpeed = 0.1f;  // m/s
constexpr float kDriftRate = 10.f;      // share of the remaining turn, per second
constexpr float kDriftDone = 0.1f;      // radians
constexpr float kStraightAhead = 10.f;  // degrees of the stick

}  // namespace

void ThirdPersonCameraMode::OnActivate() {
    config->LoadDefault();
    ChaseCameraMode::OnActivate();
    targetVelocity = 0.f;
}

void ThirdPersonCameraMode::FixedStepUpdate() {
    // A camera that was switched on before the scene's collision service finds it here.
    if (!collision) collision = CollisionSystem::CameraCollision::Instance();
    ChaseCameraMode::FixedStepUpdate();
}

void ThirdPersonCameraMode::GameUpdate() {
    CameraMode::GameUpdate();
    if (FollowPoint::IsRigid(*config)) follow.targetPos = targetFilter.GetValue();
    UpdateTargetDummy();
}

void ThirdPersonCameraMode::PostUpdate() {
    if (disableInput || !InputManager) return;
    UpdateFOV();
    if (InputManager->GetInput(InputType::Rotate).Valid) {
        RotateCamera(InputManager->GetInput(InputType::Rotate, Vec2{}));
        if (rotationInput) hasRotated = true;
    }
    UpdateFollow();
    UpdateDistance();
    UpdateYRotation();
    UpdateDir();
    if (const auto aiming = CharacterController::TargetManager::Instance()) UpdateAutoAim(aiming->AutoAimTarget);
}

void ThirdPersonCameraMode::UpdateFollow() {
    const float stride = std::min(Length(Flat(follow.targetPos - lastTargetPos)), kLongestStride);
    targetVelocity = time::Delta() > 0.f ? stride / time::Delta() : 0.f;

    // The swing fades in over the second after the player last turned the camera.
    const float sideways = Normalized(InputManager->GetInput(InputType::Move, Vec2{})).x;
    rotX += sideways * stride * kSwingPerMetre * config->GetFloat("FollowCoef") * Clamp01(rotationInputTimeout);
}

void ThirdPersonCameraMode::UpdateYRotation() {
    if (rotationInput || targetVelocity <= kStandingSpeed) return;
    const float share = Clamp01(targetVelocity * config->GetFloat("AutoYRotation") * time::Delta());
    rotY = Lerp(rotY, PitchGoal(), share * Clamp01(rotationInputTimeout));
}

void ThirdPersonCameraMode::UpdateDir() {
    // Without it, a player who steers aside or back while the camera is held behind would spin on the spot.
    const Vec2 stick = InputManager->GetInput(InputType::Move, Vec2{});
    const bool steersAside = AngleBetween(stick, Vec2{0.f, 1.f}) > kStraightAhead;
    HoldBehindTarget();
    if (steersAside) StopHoldingBehind();
    Vec3 dir = Math::ToCartesian(rotX, rotY);
    if (AutoReset && !steersAside) UpdateAutoReset(dir);
    SetCameraForward(dir);
    const bool flying = game::PlayerController::Form() == game::PlayerEnum::Eagle;
    PlaceCameraBehind(flying ? game::PlayerController::instance->FollowPosition() : cameraTarget);
    lastTargetPos = follow.targetPos;
}

void ThirdPersonCameraMode::UpdateAutoReset(Vec3& dir) {
    CountDownToReset(AutoResetTimeout);
    if (resetTimeout >= 0.f || !hasRotated) return;

    const float yawGoal = Math::YawOf(Target->Forward());
    if (std::abs(yawGoal - rotX) < kDriftDone && std::abs(PitchGoal() - rotY) < kDriftDone) hasRotated = false;
    const Quat turn = RotationBetween(dir, Math::ToCartesian(yawGoal, PitchGoal()));
    dir = Slerp(kNoRotation, turn, time::Delta() * AutoResetSpeed * kDriftRate) * dir;
}

void ThirdPersonCameraMode::UpdateAutoAim(Ref<Object> aimTarget) {
    if (aimTarget && !aimTarget->IsActive()) return;
    const bool lockedOn = aimTarget && InputManager->GetInput(InputType::Aim, false);
    if (currentAutoAimPerformed) {
        if (lockedOn) return;
        currentAutoAimPerformed = false;
        currentAutoAimDuration = 0.f;
    } else if (lockedOn) {
        // The way to the target is not normalised, so the turn is quicker for one that is far off.
        const Object& camera = CameraObject();
        SetCameraForward(
            Lerp(camera.Forward(), aimTarget->Position() - camera.Position(), AutoAimSensitivity * time::Delta()));
        currentAutoAimDuration += time::Delta();
        currentAutoAimPerformed = currentAutoAimDuration >= AutoAimDuration;
    }
}

}  // namespace KavoGame::Character::Modes
