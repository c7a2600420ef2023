/*
 * Turns the camera on the spot towards a point. Each fixed step calls `LookAt`, which starts a new
 * turn from the present view to a point one unit above the target; `PostUpdate` then carries the
 * turn on frame by frame. When its time is up, the registered callbacks run.
 */
#include "game/camera_input/modes/look_at_camera_mode.h"

#include "engine/math/geometry.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/camera_input/config/config.h"
#include "game/camera_input/utils/interpolation.h"

namespace KavoGame::Character::Modes {

using namespace engine;

namespace {

constexpr float kFollowSeconds = 0.1f;
constexpr float kFollowRate = 2.f;  // share of the remaining way, per second

}  // namespace

void LookAtCameraMode::Init() {
    InitWithConfig();
    targetTimeoutMax = 1.f;
    targetTimeout = -1.f;
}

void LookAtCameraMode::ApplyCurrentCamera() {
    cameraTarget = PointAlong({CameraObject().Position(), CameraObject().Forward()});
    targetDistance = Distance(CameraObject().Position(), cameraTarget);
}

void LookAtCameraMode::LookAt(Vec3 from, Vec3 point, float timeout) {
    oldTarget = cameraTarget;
    oldRot = CameraObject().Rotation();
    newTarget = point;
    newRot = LookRotation(point - from);
    // A time of zero or less still gives one update, which ends the turn and reports it.
    targetTimeoutMax = targetTimeout = std::max(timeout, 0.f);
}

void LookAtCameraMode::LookAt(Vec3 point, float timeout) {
    LookAt(CameraObject().Position(), point, timeout);
}

void LookAtCameraMode::FixedStepUpdate() {
    LookAt(Target->Position() + kUp, kFollowSeconds);
}

void LookAtCameraMode::PostUpdate() {
    UpdateFOV();
    if (targetTimeout >= 0.f) UpdateLookAt();
}

void LookAtCameraMode::UpdateLookAt() {
    targetTimeout -= time::Delta();
    Object& camera = CameraObject();
    if (config->GetBool("InterpolateTarget")) {
        // Starts from `oldTarget`, which only `LookAt` renews: a frame of 0.02 seconds goes 4% of
        // the way from there.
        cameraTarget = Lerp(oldTarget, newTarget, kFollowRate * time::Delta());
        camera.LookAt(cameraTarget);
    } else {
        // With 0.1 seconds in all and 0.075 left, progress is 0.25. A turn of no length counts as
        // done, which avoids a division by zero.
        const float progress = targetTimeoutMax > 0.f ? 1.f - targetTimeout / targetTimeoutMax : 1.f;
        camera.SetRotation(Slerp(
            camera.Rotation(), Slerp(oldRot, newRot, Utils::Interpolation::LerpS(0.f, 1.f, progress)), time::Delta()));
    }
    if (targetTimeout < 0.f) finishedCallback();
}

}  // namespace KavoGame::Character::Modes
