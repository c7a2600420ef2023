/*
 * Moves the look-at point over a bounded map by dragging, by keys and by the pointer near a screen
 * edge. UpdateTarget handles the drag first: while it lasts the other two are skipped, and once it
 * ends its last velocity glides on and fades. Dragging and gliding may overshoot the map by the
 * soft border, and UpdateDragMomentum then pulls the point back, whereas keys and the screen edge
 * stop at the map itself.
 */
#include "game/camera_input/modes/rts_camera_mode.h"

#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/camera_input/config/config.h"
#include "game/camera_input/input/game_input.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/utils/camera_math.h"

namespace KavoGame::Character::Modes {

using namespace engine;
using Input::InputType;

namespace {

constexpr float kMomentumScale = 100.f;
constexpr float kPullBackSpeed = 40.f;  // m/s, at the outer edge of the soft border
constexpr float kKeyStride = 0.1f;      // a frame, times the zoom factor
constexpr float kBorderMoveRate = 50.f;

// Map coordinates are flat: their y is the world's z, here and in the map's rectangle.
Vec2 OnMap(Vec3 point) {
    return {point.x, point.z};
}

Vec3 Inside(const Rect& map, Vec3 point) {
    return {Clamp(point.x, map.min.x, map.max.x), point.y, Clamp(point.z, map.min.y, map.max.y)};
}

}  // namespace

void RTSCameraMode::OnActivate() {
    OverheadCameraMode::OnActivate();
    groundPlane = {kUp, config->GetFloat("GroundOffset")};
}

void RTSCameraMode::UpdateTarget(bool turning) {
    if (turning) return;
    if (config->GetBool("DraggingMove")) {
        const std::optional<Vec2> pointer = InputManager->Read<Vec2>(InputType::Pan);
        pointer ? DragCamera(*pointer) : UpdateDragMomentum();
        // Set after the drag has run, because DragCamera reads the old value to tell the first
        // frame of a drag, which only records the start, from the later ones, which move.
        panning = pointer.has_value();
    }
    if (panning) return;
    if (config->GetBool("KeyMove")) MoveCamera(InputManager->GetInput(InputType::Move, Vec2{}));
    if (config->GetBool("ScreenBorderMove")) MoveCameraByScreenBorder(input::MousePosition());
}

Vec3 RTSCameraMode::GroundUnder(Vec2 pixel) const {
    const Ray ray = EngineCamera->RayThroughScreen(pixel);
    // A ray that misses the plane, such as one above the horizon, still gives a point, at the
    // camera's distance along the ray.
    return ray.At(groundPlane.Intersect(ray).value_or(targetDistance));
}

void RTSCameraMode::DragCamera(Vec2 pixel) {
    if (!panning) {
        panCameraTarget = cameraTarget;
        panCameraPos = CameraObject().Position();
        if (const auto grabbed = Input::GameInput::FindWaypointPosition(pixel)) groundPlane.offset = grabbed->y;
        panMousePosition = GroundUnder(pixel);
        return;
    }
    // Seen from where the drag began, the grabbed point stays under the pointer.
    CameraObject().SetPosition(panCameraPos);
    // The offset is measured from the start of the drag, so errors don't add up from frame to
    // frame. The target goes against the pointer: grabbed at x = 10 and now over x = 13, it lies 3
    // below the x it started from.
    const Vec3 dragged =
        ClampWithinMapBounds(cameraTarget, panCameraTarget + Flat(panMousePosition - GroundUnder(pixel)), true);
    // The step is taken after clamping, so a drag held against the outer border leaves no momentum
    // across it.
    dragVelocity = dragged - std::exchange(cameraTarget, dragged);
    dragSlowdown = 1.f;
}

void RTSCameraMode::UpdateDragMomentum() {
    if (dragVelocity != kZero) {
        // The factor itself falls by 1 a second, and the velocity is multiplied by it each frame.
        // With frames of 0.1 s the factors 0.9, 0.8 and 0.7 leave 0.9, 0.72 and 0.504 of the
        // velocity, and at 0 the glide ends for good.
        dragSlowdown = std::max(dragSlowdown - time::Delta(), 0.f);
        dragVelocity *= dragSlowdown;
        const Vec3 glide = dragVelocity * (time::Delta() * config->GetFloat("DragMomentum") * kMomentumScale);
        cameraTarget = ClampWithinMapBounds(cameraTarget, cameraTarget + glide, true);
    }
    if (IsInMapBounds(cameraTarget)) return;
    // The pull is in proportion to the overshoot. With a soft border of 10 m and a frame of 0.01 s
    // the share is 0.04, so a point 5 m outside moves 0.2 m, which is 20 m/s.
    const float share = kPullBackSpeed * time::Delta() / config->GetFloat("SoftBorder");
    cameraTarget += (Inside(MapRect(), cameraTarget) - cameraTarget) * share;
}

Vec3 RTSCameraMode::AlongGround(Vec2 move) const {
    const Object& camera = CameraObject();
    return Utils::Math::VectorXZ(camera.Forward()) * move.y + Utils::Math::VectorXZ(camera.Right()) * move.x;
}

void RTSCameraMode::MoveCamera(Vec2 move) {
    if (move == Vec2{}) return;
    const float stride = config->GetFloat("MoveSpeed") * kKeyStride * GetZoomFactor();
    cameraTarget = ClampWithinMapBounds(cameraTarget, cameraTarget + AlongGround(move) * stride, false);
}

void RTSCameraMode::MoveCameraByScreenBorder(Vec2 pointer) {
    // Without it, the map would scroll to a corner by itself before the mouse first comes over the window.
    if (pointer == Vec2{}) return;
    const float border = config->GetFloat("ScreenBorderOffset");
    Vec2 direction;
    float strength = 0.f;  // in a corner, that of the top or bottom edge
    for (const int axis : {0, 1}) {
        const float toFarEdge = static_cast<float>(screen::Size()[axis]) - pointer[axis];
        const float toEdge = std::min(pointer[axis], toFarEdge);
        if (toEdge > border) continue;
        direction[axis] = pointer[axis] <= border ? -1.f : 1.f;
        // Grows from 0 at the inner edge of the strip to 1 at the screen's edge: with a border of
        // 20 pixels, a pointer 5 pixels from the edge gives 0.75. Clamping keeps it at 1 for a
        // pointer outside the window.
        strength = Clamp01(1.f - toEdge / border);
    }
    if (direction == Vec2{}) return;

    const float stride = time::Delta() * strength * config->GetFloat("ScreenBorderSpeed") * GetZoomFactor();
    const Vec3 goal = cameraTarget + AlongGround(Normalized(direction)) * stride;
    cameraTarget = ClampWithinMapBounds(cameraTarget, Lerp(cameraTarget, goal, kBorderMoveRate * time::Delta()), false);
}

Rect RTSCameraMode::MapRect() const {
    return Rect::Around(config->GetVector2("MapCenter"), config->GetVector2("MapSize"));
}

bool RTSCameraMode::IsInMapBounds(Vec3 point) const {
    // A point that clamping leaves alone is inside, so the map's edges count as inside and the
    // height plays no part.
    return OnMap(Inside(MapRect(), point)) == OnMap(point);
}

Vec3 RTSCameraMode::ClampWithinMapBounds(Vec3 currTarget, Vec3 point, bool border) const {
    // These switches lock the world's x and z, not the axes of the screen. A locked axis takes the
    // current value before the clamp, so it is still kept within the bounds.
    if (config->GetBool("DisableHorizontal")) point.x = currTarget.x;
    if (config->GetBool("DisableVertical")) point.z = currTarget.z;
    return Inside(MapRect().Grown(border ? config->GetFloat("SoftBorder") : 0.f), point);
}

}  // namespace KavoGame::Character::Modes
