/*
 * Switches the game's one camera between modes and smooths the change. On each frame input is
 * updated before the active mode, and late in the frame the mode finishes its pose, a running
 * blend replaces that with an intermediate one, and effects come on top. The order matters, since
 * the stages share the camera's own transform. Switching records the pose on show as the start of
 * the blend.
 */
#include "game/camera_input/camera_manager.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/camera_input/effects/effect_manager.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/utils/camera_instance.h"
#include "game/camera_input/utils/camera_math.h"
#include "game/camera_input/utils/debug.h"

namespace KavoGame::Character {

using namespace engine;
using Modes::CameraMode;

namespace {

constexpr float kFieldOfViewSmoothTime = 0.05f;
constexpr float kArrivalTolerance = 0.001f;

}  // namespace

CameraManager& CameraManager::Instance() {
    return Utils::CameraInstance::FindOrCreate(instance, "CameraManager");
}

void CameraManager::OnCreate() {
    if (!CameraTarget) {
        log::Warning("Empty CameraTarget! Creating dummy one...");
        CameraTarget = CreateObject("DummyTarget");
    }
    instance = *this;
    if (!EngineCamera) EngineCamera = Self().Get<Camera>();
    if (!EngineCamera) EngineCamera = Camera::Main();

    // Registering switches a mode's object off, so it must be finished before the starting mode is
    // switched on below.
    for (const Ref<Object>& sibling : Self().Parent()->Children()) {
        if (const Ref<CameraMode> mode = sibling->Get<CameraMode>()) RegisterMode(*mode);
    }
    SetMode(ActivateModeOnStart);
}

void CameraManager::RegisterMode(CameraMode& cameraMode) {
    if (!cameraModes.emplace(cameraMode.Type(), cameraMode).second) {
        throw std::invalid_argument(fmt::format("{} is the second camera mode of its type", cameraMode.Self().Name()));
    }
    Utils::Debug::SetActive(cameraMode.Self(), false);
}

Ref<CameraMode> CameraManager::SetMode(Ref<CameraMode> cameraMode, bool fast) {
    // Asking again for the active mode neither resets it nor restarts a blend.
    if (cameraMode.Pointer() == currMode.Pointer()) return currMode;

    FastTranslation = fast;
    if (currMode) {
        currMode->OnDeactivate();
        Utils::Debug::SetActive(currMode->Self(), false);
        // During a blend the camera holds the blended pose, so a switch midway goes on from what
        // the player sees, with speeds and timer back at zero. The very first mode has no
        // predecessor and takes over without a blend.
        oldModeTransform = CameraTransform{*EngineCamera};
        transition = true;
    }
    currMode = cameraMode;
    if (currMode) {
        // The mode has its target before any of its own set-up runs.
        currMode->SetCameraTarget(CameraTarget);
        currMode->Init();
        Utils::Debug::SetActive(currMode->Self(), true);
        currMode->OnActivate();
        currMode->Reset();
    }
    return currMode;
}

void CameraManager::SetCameraTarget(Ref<Object> target) {
    CameraTarget = target;
    if (currMode) currMode->SetCameraTarget(target);
}

void CameraManager::SetDefaultConfiguration(Modes::Type cameraMode, Symbol configuration) {
    cameraModes.at(cameraMode)->DefaultConfiguration = configuration;
}

bool CameraManager::IsInCameraFrustrum(Vec3 point) const {
    // Tests a small box, so a point just beyond the edge can still count.
    return EngineCamera->Sees(Bounds::Around(point, PointBounds));
}

void CameraManager::OnStep() {
    if (currMode) currMode->FixedStepUpdate();
}

void CameraManager::OnFrame() {
    if (!currMode) return;
    Input::InputManager::Instance().GameUpdate();
    currMode->GameUpdate();
}

void CameraManager::OnLateFrame() {
    if (!currMode) return;
    // Skipped while time stands still; effects are updated even then.
    if (time::Delta() > 0.f) currMode->PostUpdate();
    if (transition) {
        transition = oldModeTransform.Interpolate(*EngineCamera, TransitionSpeed(), TransitionTimeMax());
        // The flag is already down here, so a callback may call `SetMode` and start another blend.
        if (!transition) finishedCallbak();
    }
    if (const auto effects = Effects::EffectManager::Instance()) effects->PostUpdate();
}

CameraManager::CameraTransform::CameraTransform(const Camera& camera)
    : pos(camera.Self().Position()), rot(camera.Self().Rotation()), fov(camera.fieldOfView) {}

bool CameraManager::CameraTransform::Interpolate(Camera& camera, float speed, float timeMax) {
    // Read before the camera is overwritten below. The mode must set its pose anew each frame, or
    // the blend would take its own last output for the goal.
    const CameraTransform goal{camera};
    // With a speed of 0.5 and a maximum of 1 second, the smoothing time is 0.25 after half a
    // second and 0 after a whole one, which forces the blend to catch up even with a moving goal.
    const float smoothTime = speedRatio * speed;
    pos = SmoothDamp(pos, goal.pos, posVel, smoothTime, time::Delta());

    Vec3 angles = EulerAngles(rot);
    const Vec3 goalAngles = EulerAngles(goal.rot);
    for (int axis = 0; axis < 3; ++axis) {
        angles[axis] = SmoothDampAngle(angles[axis], goalAngles[axis], rotVel[axis], smoothTime, time::Delta());
    }
    // If an angle is not a number, the rotation of the frame before is kept.
    if (!glm::any(glm::isnan(angles))) rot = Euler(angles);
    rot = Utils::Math::CorrectRotationUp(rot);
    // Has its own fixed smoothing time, independent of the blend's speed.
    fov = SmoothDamp(fov, goal.fov, fovVel, kFieldOfViewSmoothTime, time::Delta());

    const bool arrived = DistanceSquared(goal.pos, pos) < kArrivalTolerance &&
                         AngleBetween(goal.rot, rot) < kArrivalTolerance &&
                         std::abs(goal.fov - fov) < kArrivalTolerance;
    timeout += time::Delta();
    speedRatio = 1.f - Clamp01(timeout / timeMax);

    camera.Self().SetPositionAndRotation(pos, rot);
    camera.fieldOfView = fov;
    // Without the test, a pause during a blend would end it, and the camera would jump once play resumed.
    return !arrived || time::Delta() <= 0.f;
}

}  // namespace KavoGame::Character
