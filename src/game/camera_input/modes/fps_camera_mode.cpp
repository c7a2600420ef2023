/*
 * Sets the camera at the target's eyes each frame and turns it by the player's input. For a short
 * while after an activation or reset, the view follows the target's own direction and the body's
 * visibility is left alone; after that the stored angles rule. `SetCameraTarget` can come before
 * `Init`, so it aligns only once `config` is there.
 */
#include "game/camera_input/modes/fps_camera_mode.h"

#include "engine/scene/time.h"
#include "game/camera_input/config/config.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/utils/camera_math.h"
#include "game/camera_input/utils/debug.h"

namespace KavoGame::Character::Modes {

using namespace engine;
using namespace Utils;

namespace {

constexpr float kAlignAfterReset = 0.1f;  // seconds

}  // namespace

void FPSCameraMode::Init() {
    CameraMode::Init();
    config = Self().Get<Config::Config>();
    CameraObject().SetPosition(GetEyePos());
    // Without input this only takes over the camera's present angles, with the pitch limited.
    if (config->IsFloat("RotationSpeedY")) RotateCamera({});
}

void FPSCameraMode::SetCameraTarget(Ref<Object> target) {
    Target = target;
    // Without the test, the first activation would crash: the manager hands over the target before `Init`.
    if (Target && config) AlignWithTarget();
}

void FPSCameraMode::OnActivate() {
    if (!Target) return;
    AlignWithTarget();
    // `OnDeactivate` has shown the body, so the next hiding must count as a change.
    targetHide = false;
    activateTimeout = 1.f;
}

void FPSCameraMode::Reset() {
    // The manager calls this after `OnActivate`, so 0.1 seconds replace the one second set there.
    activateTimeout = kAlignAfterReset;
}

Vec3 FPSCameraMode::GetEyePos() const {
    // The offset is added along the world's axes, and does not turn with the target.
    return Target->Position() + (config->IsVector3("TargetOffset") ? config->GetVector3("TargetOffset") : kZero);
}

void FPSCameraMode::AlignWithTarget() {
    cameraTarget = Target->Position();
    CameraObject().SetPositionAndRotation(GetEyePos(), LookRotation(Target->Forward()));
    RotateCamera({});
}

void FPSCameraMode::RotateCamera(Vec2 input) {
    TurnAngles(input * kRadiansPerMouseUnit, rotX, rotY);
    rotY = LimitedPitch(rotY);
}

void FPSCameraMode::PostUpdate() {
    if (disableInput || !InputManager) return;
    if (activateTimeout < 0.f) UpdateTargetVisibility();
    UpdateFOV();
    if (const auto turn = InputManager->Read<Vec2>(Input::InputType::Rotate)) RotateCamera(*turn);
    UpdateDir();
}

void FPSCameraMode::UpdateDir() {
    activateTimeout -= time::Delta();
    SetCameraForward(activateTimeout > 0.f ? Target->Forward() : Math::ToCartesian(rotX, rotY));
    CameraObject().SetPosition(GetEyePos());
}

void FPSCameraMode::UpdateTargetVisibility() {
    const bool hide = config->GetBool("HideTarget");
    // Calls `ShowTarget` only in the frame in which the wanted state changes.
    if (std::exchange(targetHide, hide) != hide) ShowTarget(!hide);
}

void FPSCameraMode::ShowTarget(bool show) {
    Debug::SetVisible(Target, show, true);
}

}  // namespace KavoGame::Character::Modes
