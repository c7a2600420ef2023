/*
 * Holds three independent cameras: one circles its target, one flies freely, and one eases towards
 * a helper object placed beside an item. The first two keep yaw and pitch in rotX and rotY and set
 * the view direction from them, while the third blends whole positions and rotations.
 */
#include "game/camera_input/modes/simple_modes.h"

#include "engine/input/desktop_axes.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "game/camera_input/collision/camera_collision.h"
#include "game/camera_input/utils/camera_math.h"
#include "game/camera_input/utils/compatibility.h"

namespace KavoGame::Character::Modes {

using namespace engine;
using namespace Utils;

namespace {

constexpr float kFullFlightSpeed = 10.f;  // m/s, at a "MoveSpeed" of 1
constexpr float kShopViewX = -2.f;        // in the space of the item's stand

float KeyAxis(Key positive, Key negative) {
    return static_cast<float>(input::IsHeld(positive) - input::IsHeld(negative));
}

}  // namespace

void DeadCameraMode::OnActivate() {
    // Takes over the distance at hand, so that the circling starts from where the camera already
    // is.
    targetDistance = Distance(CameraObject().Position(), cameraTarget);
}

void DeadCameraMode::PostUpdate() {
    UpdateFOV();
    const Vec3 forward = CameraObject().Forward();
    // The yaw is read back from the camera in each frame before the turn is added. The pitch read
    // here is replaced below.
    Math::ToSpherical(forward, rotX, rotY);
    angle = config->GetFloat("RotationSpeed") * time::Delta();
    rotX += angle;
    // "Angle" is in degrees and positive for looking down, so 30 gives a pitch of about -0.52,
    // while "RotationSpeed" is used as radians a second.
    rotY = -Radians(config->GetFloat("Angle"));

    // Without collision the camera keeps the distance that it had, whatever "Distance" says.
    if (config->GetBool("Collision")) {
        const float wanted = config->GetFloat("Distance");
        EaseDistanceTo(
            collision->ProcessCollision(cameraTarget, GetTargetHeadPos(), forward, wanted).collisionDistance);
    }
    SetCameraForward(Math::ToCartesian(rotX, rotY));
    cameraTarget = Target->Position() + GetOffsetPos();
    PlaceCameraBehind(cameraTarget);
}

void DebugCameraMode::OnActivate() {
    if (!Target) return;
    cameraTarget = Target->Position();
    RotateCamera({});
}

void DebugCameraMode::RotateCamera(Vec2 mouseMotion) {
    TurnAngles(mouseMotion * kRadiansPerMouseUnit, rotX, rotY);
}

void DebugCameraMode::PostUpdate() {
    UpdateFOV();
    if (Compatibility::IsCursorLocked()) RotateCamera({desktop_axes::Value("Mouse X"), desktop_axes::Value("Mouse Y")});

    Object& camera = CameraObject();
    const Vec3 heading = camera.Forward() * KeyAxis(Key::W, Key::S) + camera.Right() * KeyAxis(Key::D, Key::A);
    // Normalising keeps W and D together from flying about 1.41 times as fast as W alone. Opposite
    // keys cancel out.
    camera.Move(Normalized(heading) * (config->GetFloat("MoveSpeed") * kFullFlightSpeed * time::Delta()));
    SetCameraForward(Math::ToCartesian(rotX, rotY));
}

void ShopCameraMode::Init() {
    CameraMode::Init();
    PlaceFinder();
}

void ShopCameraMode::SetCameraTarget(Ref<Object> target) {
    Target = target;
    PlaceFinder();
}

// Needs a Target. The finder is created once and moved for each later target.
void ShopCameraMode::PlaceFinder() {
    if (!positionFinder) positionFinder = CreateObject("Position Finder");
    const Vec3 item = Target->LocalPosition();
    positionFinder->SetParent(Target->Parent());
    // Only x is replaced: an item at (0.5, 1, 3) puts the finder at (-2, 1, 3) under the same
    // parent. LookAt has to come after this, since it depends on the position.
    positionFinder->SetLocalRotation(Target->LocalRotation()).SetLocalPosition({kShopViewX, item.y, item.z});
    positionFinder->LookAt(Target->Position());
}

void ShopCameraMode::GameUpdate() {
    if (!positionFinder) return;
    Object& camera = CameraObject();
    // Covers a share of what remains, so the approach slows down towards the end: at 0.01, about
    // 37% of the way is left after 100 frames.
    camera.SetPositionAndRotation(Lerp(camera.Position(), positionFinder->Position(), CameraSpeed),
                                  Slerp(camera.Rotation(), positionFinder->Rotation(), CameraSpeed));
}

}  // namespace KavoGame::Character::Modes
