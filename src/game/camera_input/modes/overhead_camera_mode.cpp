/*
 * Runs a camera that looks down at a point. Each frame zooms, derives the pitch from the zoom,
 * settles the yaw, lets the deriving class move the point and places the camera last. That order
 * matters: the pitch needs the new distance, turning adds to the yaw just settled, and the
 * placement needs the final point.
 */
#include "game/camera_input/modes/overhead_camera_mode.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/camera_input/collision/camera_collision.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/utils/camera_math.h"
#include "game/camera_input/utils/debug.h"

namespace KavoGame::Character::Modes {

using namespace engine;
using namespace Utils;
using Input::InputType;

namespace {

constexpr float kHoldAfterActivation = 2.f;  // seconds
constexpr float kHoldAfterReset = 0.1f;
constexpr float kZoomRate = 20.f;   // share of what is left, per second
constexpr float kPitchRate = 50.f;  // the same

}  // namespace

void OverheadCameraMode::Init() {
    InitWithConfig();
    *Utils::DebugDraw::Enabled = true;
}

void OverheadCameraMode::SetCameraTarget(Ref<Object> target) {
    Target = target;
    if (Target) cameraTarget = Target->Position();
}

void OverheadCameraMode::OnActivate() {
    config->SetCameraMode(DefaultConfiguration);
    AssumeDefaults();
    activateTimeout = kHoldAfterActivation;
}

void OverheadCameraMode::Reset() {
    // The manager calls this after `OnActivate`, so on an activation this shorter hold replaces
    // the two seconds.
    activateTimeout = kHoldAfterReset;
    targetZoom = 0.f;
    targetDistance = config->GetFloat("Distance");
    if (Target) cameraTarget = Target->Position();
}

void OverheadCameraMode::AssumeDefaults() {
    // The distance comes first because `UpdateYAngle` reads it; the forced yaw comes last because
    // `UpdateYAngle` overwrites `rotX`.
    targetDistance = config->GetFloat("Distance");
    if (Target) cameraTarget = Target->Position();
    UpdateYAngle();
    UpdateXAngle(true);
}

void OverheadCameraMode::FixedStepUpdate() {
    // The result is dropped, so walls leave the distance as it is.
    if (collision) collision->ProcessCollision(cameraTarget, cameraTarget, CameraObject().Forward(), targetDistance);
}

void OverheadCameraMode::PostUpdate() {
    if (disableInput) return;
    if (InputManager) {
        updatePanTarget = false;
        UpdateFOV();
        // New input replaces the rest of an earlier zoom; without input the rest carries on.
        targetZoom = InputManager->GetInput(InputType::Zoom, targetZoom);
        UpdateZoom();
        UpdateYAngle();
        UpdateXAngle(false);
        const std::optional<Vec2> turn = InputManager->Read<Vec2>(InputType::Rotate);
        if (turn) RotateCamera(*turn);
        UpdateTarget(turn.has_value());
        UpdateDir();
    }
    activateTimeout -= time::Delta();
}

void OverheadCameraMode::UpdateZoom() {
    if (targetZoom == 0.f) return;
    // At 0.01 seconds a frame, a zoom of 1 does 0.2 now and leaves 0.8. The clamp keeps a frame
    // longer than 0.05 seconds from overshooting.
    const float step = targetZoom * Clamp01(kZoomRate * time::Delta());
    Zoom(step);
    targetZoom -= step;
    updatePanTarget = true;
}

void OverheadCameraMode::Zoom(float amount) {
    if (!config->GetBool("EnableZoom") || !ZoomBy(amount)) return;
    float& size = EngineCamera->orthographicSize;
    if (IsOrthoCamera()) size = Clamp(size, config->GetFloat("OrthoMin"), config->GetFloat("OrthoMax"));
    targetDistance = Clamp(targetDistance, config->GetFloat("DistanceMin"), config->GetFloat("DistanceMax"));
}

void OverheadCameraMode::UpdateYAngle() {
    Math::ToSpherical(CameraObject().Forward(), rotX, rotY);
    const bool ortho = IsOrthoCamera();
    const float least = ortho ? config->GetFloat("OrthoMin") : config->GetFloat("DistanceMin");
    const float most = ortho ? config->GetFloat("OrthoMax") : config->GetFloat("DistanceMax");
    const float current = ortho ? EngineCamera->orthographicSize : targetDistance;
    // Limits of 5 and 25 put a distance of 10 at 0.25; angles of 30 and 70 then give 0.75 * 30 +
    // 0.25 * 70 = 40 degrees down. The two limits must differ, as their gap is the divisor.
    const float zoomedOut = (current - least) / (most - least);
    const float pitchDown =
        (1.f - zoomedOut) * config->GetFloat("AngleZoomMin") + zoomedOut * config->GetFloat("AngleY");
    rotY = Lerp(rotY, -Radians(pitchDown), kPitchRate * time::Delta());
}

void OverheadCameraMode::UpdateXAngle(bool force) {
    // Otherwise `rotX` keeps the camera's own yaw, which `UpdateYAngle` has just read, and with it
    // what the player has turned.
    if (force || activateTimeout > 0.f || !config->GetBool("EnableRotation")) {
        rotX = -Radians(config->GetFloat("DefaultAngleX"));
    }
}

void OverheadCameraMode::RotateCamera(Vec2 input) {
    if (!config->GetBool("EnableRotation") || input == Vec2{}) return;
    rotX += config->GetFloat("RotationSpeed") * input.x * kRadiansPerMouseUnit;
    updatePanTarget = true;
}

void OverheadCameraMode::UpdateDir() {
    SetCameraForward(Math::ToCartesian(rotX, rotY));
    PlaceCameraBehind(cameraTarget);
}

}  // namespace KavoGame::Character::Modes
