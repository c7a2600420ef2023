#include "game/mission/driving/game_control.h"

#include "engine/input/virtual_input.h"
#include "engine/scene/time.h"
#include "game/mission/driving/vehicle_cameras.h"
#include "game/mission/spawning/ai_contoller.h"

namespace game {

using namespace engine;

void GameControl::OnCreate() {
    manager = *this;
    *inputs = {};  // the last scene may have been left at the wheel
}

void GameControl::OnFrame() {
    drivingTimer = MoveTowards(drivingTimer, 0.f, time::Delta());
}

void GameControl::Request(bool driving) {
    constexpr float kDeafSeconds = 3.f;
    if (drivingTimer > 0.f) return;
    inputs->driving = driving;
    drivingTimer = kDeafSeconds;
}

void GameControl::CameraSwitch() {
    ++AIContoller::manager->vehicleCamera->Switch;
}

void SteeringRelay::OnFrame() {
    GameControl::VehicleSteer(-virtual_input::Axis(axisName));
}

}  // namespace game
