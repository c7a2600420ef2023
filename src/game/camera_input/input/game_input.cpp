/*
 * Fills the input slots in two ways. `ThirdPersonInput` reads the controls at each update and
 * writes through `SetInput`, which respects disabled slots; `CustomInput` is driven by calls from
 * outside and writes through `Push` straight into the input manager's slots.
 */
#include "game/camera_input/input/game_input.h"

#include <limits>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/collision/camera_collision.h"
#include "game/camera_input/controls/controls.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/utils/cursor_locking.h"

namespace KavoGame::Character::Input {

using namespace engine;
using CollisionSystem::CameraCollision;
using CollisionSystem::ViewCollision;
namespace Controls = GlobalComponent::Controls;

namespace {

struct ButtonSlot {
    Symbol name;
    InputType slot;
};

using Names = ThirdPersonInput;
constexpr ButtonSlot kButtons[] = {
    {Names::Aim, InputType::Aim},      {Names::Fire, InputType::Fire},       {Names::Crouch, InputType::Crouch},
    {Names::Walk, InputType::Walk},    {Names::Jump, InputType::Jump},       {Names::Sprint, InputType::Sprint},
    {Names::Jab, InputType::MeleeArm}, {Names::Cross, InputType::MeleeFoot}, {Names::ShootRope, InputType::ShootRope},
};

Vec2 ReadStick(Symbol x, Symbol y) {
    return {Controls::GetAxis(x), Controls::GetAxis(y)};
}

}  // namespace

void GameInput::SetInput(InputArray& inputs, InputType type, InputValue value) {
    Input& slot = inputs[type];
    if (!slot.Enabled) return;
    slot.Value = value;
    slot.Valid = true;
}

std::optional<Vec3> GameInput::FindWaypointPosition(Vec2 screenPos) {
    const Ray ray = CameraManager::Instance().EngineCamera->RayThroughScreen(screenPos);
    const physics::Hits hits = physics::CastRayThrough(ray);
    if (hits.empty()) return {};
    // The first solid hit wins and nothing is sorted here, so the result is the nearest only if
    // the hits come ordered by distance.
    for (const physics::Hit& hit : hits) {
        const auto kind = CameraCollision::Instance()->GetCollisionClass(*hit.collider);
        if (kind == ViewCollision::CollisionClass::Collision) return hit.point;
    }
    return Vec3{};
}

void ThirdPersonInput::UpdateInput(InputArray& inputs) {
    vector = ReadStick(Horizontal_R, Vertical_R);
    // True only for a stick at exactly 0: even a push of 0.001 squares to far more than this limit
    // and keeps the mouse out.
    const bool atRest = LengthSquared(vector) < std::numeric_limits<float>::denorm_min();
    const bool mouseLooks = atRest && *Utils::CursorLocking::IsLocked;
    SetInput(inputs, InputType::Rotate, mouseLooks ? ReadStick(Mouse_X, Mouse_Y) : vector);
    SetInput(inputs, InputType::Reset, Controls::GetButton(Reset));

    // Each call adds a sample, so calling more often shortens the smoothing. From rest, a full
    // push gives about 0.40 on the first call and 0.65 on the second. The sample is added even
    // while the `Move` slot is disabled.
    padFilter.AddSample(ReadStick(Horizontal, Vertical));
    SetInput(inputs, InputType::Move, padFilter.GetValue());

    for (const auto& [name, slot] : kButtons) SetInput(inputs, slot, Controls::GetButton(name));
}

void CustomInput::OnWaypoint(Vec3) {
    // A ray that meets nothing leaves the last waypoint in place.
    if (const std::optional<Vec3> point = FindWaypointPosition(input::MousePosition())) {
        Push(InputType::WaypointPos, *point);
    }
}

void CustomInput::Push(InputType type, InputValue value) {
    Input& slot = InputManager::Instance().GetInput(type);
    slot.Value = value;
    slot.Valid = true;
}

}  // namespace KavoGame::Character::Input
