/*
 * Keeps a point and a distance, and places the camera from them along its own direction. Each
 * frame either carries on a glide to a new point, during which input is ignored, or applies
 * panning, zooming and turning. Panning is read before turning because `panValid` blocks turning
 * while a drag is on.
 */
#include "game/camera_input/modes/orbit_camera_mode.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/camera_input/config/config.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/utils/camera_math.h"

namespace KavoGame::Character::Modes {

using namespace engine;
using Input::InputType;

namespace {

constexpr float kGlideToNewTarget = 0.1f;  // seconds
constexpr float kGlideRate = 10.f;         // share of the remaining way, per second
constexpr float kPanPerPixel = 0.01f;
constexpr float kPanPerKeyFrame = 0.1f;

}  // namespace

void OrbitCameraMode::SetCameraTarget(Ref<Object> target) {
    Target = target;
    // Without the test, the first activation would crash: the manager hands over the target before `Init`.
    if (!Target || !config) return;
    // `CenterOn` makes both ends of this glide the same point, so it only holds back input for 0.1
    // seconds.
    interpolateTime = kGlideToNewTarget;
    CenterOn(Target->Position(), {});
}

void OrbitCameraMode::OnActivate() {
    if (Target) {
        // Negative means no glide, so input counts from the first frame.
        interpolateTime = -kGlideToNewTarget;
        CenterOn(Target->Position(), {1.f, 1.f});
    } else {
        CenterOn(PointAlong({CameraObject().Position(), CameraObject().Forward()}), {});
    }
}

void OrbitCameraMode::CenterOn(Vec3 point, Vec2 firstTurn) {
    cameraTarget = newTarget = point;
    // The camera turns on the spot, so the distance it has now becomes the radius of the orbit.
    targetDistance = Distance(CameraObject().LookAt(point).Position(), point);
    // Has to precede `RotateCamera`, which does nothing during a pan.
    panValid = false;
    RotateCamera(firstTurn);
    lastPanPosition = {};
}

void OrbitCameraMode::PostUpdate() {
    if (disableInput) return;
    if (interpolateTime >= 0.f) return InterpolateTarget();
    if (!InputManager) return;

    UpdateFOV();
    if (const auto pixel = InputManager->Read<Vec2>(InputType::Pan)) {
        PanCamera(*pixel);
    } else {
        PanCameraWithMove(InputManager->GetInput(InputType::Move, Vec2{}));
        panValid = false;
    }
    if (const auto amount = InputManager->Read<float>(InputType::Zoom)) ZoomCamera(*amount);
    if (const auto turn = InputManager->Read<Vec2>(InputType::Rotate)) RotateCamera(*turn);
    if (InputManager->GetInput(InputType::Reset, false)) ResetCamera(input::MousePosition());
}

void OrbitCameraMode::RotateCamera(Vec2 input) {
    if (config->GetBool("DisableRotation") || panValid) return;
    Object& camera = CameraObject();
    camera.TurnAround(cameraTarget, camera.Right(), -input.y * config->GetFloat("RotationSpeedY"));
    // Can come before the yaw, since a turn about the upright axis leaves the pitch alone.
    KeepPitchInLimits();
    camera.TurnAround(cameraTarget, kUp, input.x * config->GetFloat("RotationSpeedX"));
    PlaceCameraBehind(cameraTarget);
}

void OrbitCameraMode::KeepPitchInLimits() {
    // A limit at the end of its slider is no limit, so that the camera can go over the top.
    const float most = config->GetFloat("RotationYMax");
    const float least = config->GetFloat("RotationYMin");
    // With a slider that ends at 90, a limit of 80 holds and one of 90 does not.
    const bool limitsDown = most < config->GetFloatMax("RotationYMax");
    const bool limitsUp = least > config->GetFloatMin("RotationYMin");
    // Past the top the camera is upside down, which yaw and pitch alone cannot give back, so
    // without limits the view is left untouched.
    if (!limitsDown && !limitsUp) return;

    float yaw = 0.f;
    float pitch = 0.f;
    Utils::Math::ToSpherical(CameraObject().Forward(), yaw, pitch);
    float down = -Degrees(pitch);
    if (limitsDown && down > most) down = most;
    if (limitsUp && down < least) down = least;
    SetCameraForward(Utils::Math::ToCartesian(yaw, -Radians(down)));
    PlaceCameraBehind(cameraTarget);
}

void OrbitCameraMode::ZoomCamera(float amount) {
    if (!config->GetBool("DisableZoom")) ZoomBy(amount);
}

void OrbitCameraMode::PanCamera(Vec2 pixel) {
    if (config->GetBool("DisablePan")) return;
    // The first frame of a drag has no earlier pixel and only records one. After that the view
    // moves against the pointer: 50 pixels one way give 0.5 the other way, before speed and zoom
    // factor.
    if (panValid) PanCameraDelta((lastPanPosition - pixel) * kPanPerPixel);
    lastPanPosition = pixel;
    panValid = true;
}

void OrbitCameraMode::PanCameraWithMove(Vec2 move) {
    if (move != Vec2{} && !config->GetBool("DisablePan")) PanCameraDelta(move * kPanPerKeyFrame);
}

void OrbitCameraMode::PanCameraDelta(Vec2 acrossTheView) {
    Object& camera = CameraObject();
    const Vec2 metres = acrossTheView * (config->GetFloat("PanSpeed") * GetZoomFactor());
    Vec3 goal = cameraTarget + camera.Right() * metres.x + camera.Up() * metres.y;
    if (config->GetBool("DragLimits")) {
        const auto limit = [&](float value, Symbol key) {
            return Clamp(value, config->GetVector2(key).x, config->GetVector2(key).y);
        };
        // Each axis of the world has its own range: with limits of -5 and 5, a goal of 7 becomes
        // 5.
        goal = {limit(goal.x, "DragLimitX"), limit(goal.y, "DragLimitY"), limit(goal.z, "DragLimitZ")};
    }
    // `exchange` stores the goal and yields the old point, so the camera moves by the same limited
    // step and keeps its distance and angles.
    camera.Move(goal - std::exchange(cameraTarget, goal));
}

void OrbitCameraMode::ResetCamera(Vec2 position) {
    newTarget = PointAlong(EngineCamera->RayThroughScreen(position));
    interpolateTime = config->GetFloat("TargetInterpolation");
}

void OrbitCameraMode::InterpolateTarget() {
    interpolateTime -= time::Delta();
    // At 0.02 seconds a frame this covers 20% of what is left. The glide ends by time, so it may
    // stop short of `newTarget`.
    cameraTarget = Lerp(cameraTarget, newTarget, kGlideRate * time::Delta());
    PlaceCameraBehind(cameraTarget);
}

}  // namespace KavoGame::Character::Modes
