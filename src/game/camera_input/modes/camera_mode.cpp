/*
 * Holds what camera modes share: finding the camera and its target, turning, zooming, switching
 * the projection and showing debug marks. `Init` has to run first, since almost everything here
 * works through `EngineCamera`. `cameraTarget` and `targetDistance` carry the state between steps:
 * zooming and easing change the distance, and `PlaceCameraBehind` turns it back into a position.
 * The methods that read speeds, limits or the field of view also need `config`, which only
 * `InitWithConfig` sets here.
 */
#include "game/camera_input/modes/camera_mode.h"

#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/debug_gui.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/collision/camera_collision.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/utils/camera_math.h"
#include "game/camera_input/utils/debug.h"
#include "game/camera_input/utils/interpolation.h"
#include "game/camera_input/utils/profiler.h"

namespace KavoGame::Character::Modes {

using namespace engine;
using namespace Utils;

namespace {

constexpr float kHeadHeightWithoutCollision = 2.45f;
constexpr float kCrouchedHeadHeight = 1.2f;
/// The marker keeps its size on the screen up to this distance.
constexpr float kDummyFullSizeDistance = 70.f;

void ShowLine(Vec3 from, Vec3 to, Color color) {
    Object& object = CreateObject("DebugLine");
    LineRenderer& line = object.Add<LineRenderer>();
    line.SetMaterial(MakeMaterial({.shading = Shading::Unlit, .color = color}));
    line.points = {from, to};
    Destroy(object);
}

}  // namespace

void CameraMode::Init() {
    const CameraManager& manager = CameraManager::Instance();
    // Must be set before `CameraObject` is used below, which reads through it.
    EngineCamera = manager.EngineCamera;
    InputManager = Input::InputManager::Instance();
    // A target already set on the mode wins over that of the manager. With neither, `cameraTarget`
    // and `targetDistance` keep their values.
    if (!Target) Target = manager.CameraTarget;
    if (Target) {
        cameraTarget = Target->Position();
        targetDistance = Distance(CameraObject().Position(), cameraTarget);
    }
    collision = CollisionSystem::CameraCollision::Instance();
}

void CameraMode::InitWithConfig() {
    // The qualified name runs the shared step even if a derived mode has an `Init` of its own. It
    // also supplies the `cameraTarget` to look at.
    CameraMode::Init();
    CameraObject().LookAt(cameraTarget);
    config = Self().Get<Config::Config>();
}

void CameraMode::SetCameraConfigMode(Symbol modeName) {
    // Without the test, asking the shop mode, which has no parameters, for a set would crash the game.
    if (config) config->SetCameraMode(modeName);
}

void CameraMode::GameUpdate() {
    // The key is for a mode without the parameter, which would otherwise put it back below.
    if (input::WasPressed(Key::O)) EnableOrthoCamera(!IsOrthoCamera());
    // Done before the test for parameters, so the marker also follows the target in a mode that
    // has none.
    UpdateTargetDummy();
    if (!config) return;

    config->EnableLiveGUI(EnableLiveGUI);
    // Blending comes before the parameter is read, so the projection follows this frame's values.
    config->Blend();
    if (config->IsBool("Orthographic")) EnableOrthoCamera(config->GetBool("Orthographic"));
}

Object& CameraMode::CameraObject() const {
    return EngineCamera->Self();
}

void CameraMode::SetCameraForward(Vec3 direction) {
    CameraObject().SetRotation(LookRotation(direction));
}

// Uses the direction the camera has now, so turn it first. With a distance of 5 and a camera
// looking along +z, a focus at (0, 2, 0) puts it at (0, 2, -5).
void CameraMode::PlaceCameraBehind(Vec3 focus) {
    CameraObject().SetPosition(focus - CameraObject().Forward() * targetDistance);
}

void CameraMode::UpdateFOV() {
    // Needs `config`: a mode without parameters must not call this.
    EngineCamera->fieldOfView = config->GetFloat("FOV");
}

Vec3 CameraMode::GetOffsetPos() const {
    // A set without this parameter gives no offset.
    const Vec3 offset = config->IsVector3("TargetOffset") ? config->GetVector3("TargetOffset") : kZero;
    const Object& camera = CameraObject();
    // The height follows the world's up and not the camera's, so looking up or down does not tilt
    // that part of the offset.
    return Math::VectorXZ(camera.Forward()) * offset.z + Math::VectorXZ(camera.Right()) * offset.x + kUp * offset.y;
}

Vec3 CameraMode::PointAlong(const Ray& ray) {
    constexpr float kFarAlong = 100.f;
    const std::optional<physics::Hit> hit = physics::CastRay(ray);
    // When nothing is hit, a point 100 units along the ray stands in, so the caller always gets a
    // point.
    return hit ? hit->point : ray.At(kFarAlong);
}

// Starts from where the camera looks now and only returns the new angles; it does not turn the
// camera. The pitch is not limited here, which is left to `LimitedPitch`.
void CameraMode::TurnAngles(Vec2 input, float& yaw, float& pitch) const {
    Math::ToSpherical(CameraObject().Forward(), yaw, pitch);
    yaw += config->GetFloat("RotationSpeedX") * input.x;
    pitch += config->GetFloat("RotationSpeedY") * input.y;
}

// Takes and returns radians, while the parameters are in degrees. With limits of -10 and 80, a
// pitch of -90 degrees is negated to 90, clamped to 80 and returned as -80, so the result lies
// between -80 and 10.
float CameraMode::LimitedPitch(float pitch) const {
    // The parameters count downwards.
    return -Clamp(-pitch, Radians(config->GetFloat("RotationYMin")), Radians(config->GetFloat("RotationYMax")));
}

bool CameraMode::ZoomBy(float amount) {
    constexpr float kLeast = 0.01f;
    const float zoom = amount * config->GetFloat("ZoomSpeed");
    // Tells the caller that nothing was asked for, and leaves `targetDistance` as it was.
    if (zoom == 0.f) return false;

    Object& camera = CameraObject();
    if (IsOrthoCamera()) {
        // A positive amount zooms in by shrinking the view, which stops at 0.01 and so never
        // reaches zero or turns negative.
        EngineCamera->orthographicSize = std::max(EngineCamera->orthographicSize - zoom * GetZoomFactor(), kLeast);
    } else if (const float way = zoom * std::max(GetZoomFactor(), kLeast);
               way <= Dot(cameraTarget - camera.Position(), camera.Forward())) {
        camera.Move(camera.Forward() * way);
    }
    targetDistance = Distance(camera.Position(), cameraTarget);
    return true;
}

void CameraMode::EaseDistanceTo(float freeDistance) {
    // A distance that is too long shrinks at the clip speed, and one that is too short grows at
    // the return speed. `collision` must exist here, unlike in `EnableCollision`.
    const float share = targetDistance > freeDistance ? collision->GetClipSpeed() : collision->GetReturnSpeed();
    targetDistance = Interpolation::Lerp(targetDistance, freeDistance, share);
}

Vec3 CameraMode::GetTargetHeadPos() const {
    d = collision ? collision->GetHeadOffset() : kHeadHeightWithoutCollision;
    // Crouching comes last, so it overrides the height from the collision system as well as the
    // fallback.
    if (InputManager->GetInput(Input::InputType::Crouch, false)) d = kCrouchedHeadHeight;
    return (Target ? Target->Position() : cameraTarget) + kUp * d;
}

float CameraMode::GetZoomFactor() const {
    const float size =
        IsOrthoCamera() ? EngineCamera->orthographicSize : Distance(CameraObject().Position(), cameraTarget);
    // Makes steps grow more slowly than the distance: 10 gives 10 / (2.30 + 1), about 3.0, and 100
    // gives about 17.8. Both branches give 1 at size 1. Below that the size is used as it is,
    // because the divisor would reach zero near 0.37.
    return size > 1.f ? size / (std::log(size) + 1.f) : size;
}

void CameraMode::EnableOrthoCamera(bool status) {
    // `GameUpdate` may ask for the same projection each frame. Without this return, the size would
    // be worked out anew each time and undo an orthographic zoom.
    if (status == IsOrthoCamera()) return;
    EngineCamera->orthographic = status;
    if (status) {
        // Half the distance here and twice the size on the way back belong together: a distance of
        // 12 gives a size of 6, which gives 12 again. Zooming in between changes the distance the
        // camera returns to.
        EngineCamera->orthographicSize = Distance(CameraObject().Position(), cameraTarget) / 2.f;
    } else {
        CameraObject().SetPosition(cameraTarget - CameraObject().Forward() * (EngineCamera->orthographicSize * 2.f));
    }
}

bool CameraMode::IsOrthoCamera() const {
    return EngineCamera->orthographic;
}

void CameraMode::EnableCollision(bool status) {
    if (collision) collision->Enable(status);
}

// Call it after `Init`, which supplies the position. The marker is made even when hidden, so
// `ShowTargetDummy` can be switched later.
void CameraMode::CreateTargetDummy() {
    targetDummy = Self().AddChild("TargetDummy").SetPosition(cameraTarget);
    Debug::SetActive(targetDummy, ShowTargetDummy);
    targetDummy->Add<MeshRenderer>(primitives::Sphere(),
                                   MakeMaterial({.name = "Diffuse", .color = Color::Hex(0xff00ff)}));
}

void CameraMode::UpdateTargetDummy() {
    if (!targetDummy) return;
    // At 35 units the scale is 0.5, and from 70 on it stays 1. The distance is taken to where the
    // marker stood before it is moved below.
    const float scale = Clamp01(Distance(CameraObject().Position(), targetDummy->Position()) / kDummyFullSizeDistance);
    Debug::SetActive(targetDummy, ShowTargetDummy);
    targetDummy->SetLocalScale(Vec3{scale}).SetPosition(cameraTarget);
}

// Red runs from the camera to the target; green and yellow show the camera's up and right
// directions, drawn from the target.
void CameraMode::DebugDraw() const {
    const Object& camera = CameraObject();
    ShowLine(camera.Position(), cameraTarget, Color::Hex(0xff0000));
    ShowLine(cameraTarget, cameraTarget + camera.Up(), Color::Hex(0x00ff00));
    ShowLine(cameraTarget, cameraTarget + camera.Right(), Color::Hex(0xffff00));
}

void CameraMode::OnDebugGui() {
    // On a screen 1920 pixels wide the lines start at x = 1620, with y at 10, 30, 50 and so on.
    Vec2 corner{static_cast<float>(screen::Width()) - 300.f, 10.f};
    for (const std::string& line : Profiler::GetResults()) {
        gui::DrawText(Rect::FromSize(corner, {500.f, 30.f}), line);
        corner.y += 20.f;
    }
}

}  // namespace KavoGame::Character::Modes
