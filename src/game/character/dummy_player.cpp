/*
 * Moves a figure, once per step, in the way that the current camera mode calls for. In third
 * person the stick pushes it relative to the camera; in the RTS and RPG modes it glides to the
 * last way-point, and in other modes it stays where it is. The step relies on the camera and input
 * manager that are fetched at the start.
 */
#include "game/character/dummy_player.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/utils/camera_math.h"

namespace KavoGame::Character::CharacterController {

using namespace engine;
using Input::InputManager;
using Input::InputPreset;
using Input::InputType;

namespace {

constexpr float kStride = 0.1f;  // metres in a step
constexpr float kWalkPace = 0.5f;
constexpr float kSprintPace = 1.5f;
constexpr float kArrivalDistance = 1.f;

}  // namespace

void DummyPlayer::OnStart() {
    cam = CameraManager::Instance().Self();
    inputManager = InputManager::Instance();
    // Its own position, so that it stays put until a way-point is given.
    targetPos = Self().Position();
}

void DummyPlayer::OnStep() {
    const Ref<Modes::CameraMode> mode = CameraManager::Instance().GetCameraMode();
    if (!inputManager->IsValid) return;

    switch (mode->Type()) {
        case Modes::Type::ThirdPerson: StepThirdPerson(); break;
        case Modes::Type::RTS: inputManager->SetInputPreset(InputPreset::RTS); [[fallthrough]];
        case Modes::Type::RPG: StepTowardsWaypoint(); break;
        default: break;
    }
}

void DummyPlayer::StepThirdPerson() {
    inputManager->SetInputPreset(InputPreset::ThirdPerson);

    const Vec2 stick = inputManager->GetInput(InputType::Move, Vec2{});
    const Vec3 ahead = Utils::Math::VectorXZ(cam->Forward());
    // Without the clamp a diagonal push, about 1.41 long, would outrun a straight one.
    Vec3 move = ClampLength(ahead * stick.y + cam->Right() * stick.x, 1.f);
    if (inputManager->GetInput(InputType::Walk, false)) move *= kWalkPace;
    // Walking at full stick gives exactly 0.5, which is not above the walk pace, so walking rules
    // out sprinting.
    const bool sprinting = inputManager->GetInput(InputType::Sprint, false) && Length(move) > kWalkPace;
    if (sprinting) move *= kSprintPace;

    const bool aiming = inputManager->GetInput(InputType::Aim, false);
    CameraManager::Instance().GetCameraMode()->SetCameraConfigMode(sprinting ? Symbol{"Sprint"}
                                                                   : aiming  ? Symbol{"Aim"}
                                                                             : Symbol{"Default"});
    Self().Move(move * kStride);
    if (move != Vec3{}) Self().LookAt(Self().Position() + move);
    // Comes after the turn towards the movement, so that aiming wins and the figure can sidestep.
    if (aiming) Self().LookAt(Self().Position() + ahead);
}

void DummyPlayer::StepTowardsWaypoint() {
    inputManager->SetInputPreset(InputPreset::RPG);
    targetPos = inputManager->GetInput(InputType::WaypointPos, targetPos);

    const Vec3 way = targetPos - Self().Position();
    // The speed follows the distance: 5 metres away it covers 5 metres per second, 2 metres away
    // only 2, and within 1 metre it stops.
    if (Length(way) > kArrivalDistance) Self().LookAt(targetPos).Move(way * time::Delta());
}

}  // namespace KavoGame::Character::CharacterController
