/*
 * Gathers what the player asks for into the one `inputs` record that vehicles read, and counts
 * camera changes on the mission's camera. OnCreate clears the record, the panels overwrite single
 * fields, and OnFrame runs down the timer that closes Request.
 */
#include "game/mission/driving/game_control.h"

#include "engine/input/virtual_input.h"
#include "engine/scene/time.h"
#include "game/ads_telemetry/ads/ads_manager.h"
#include "game/mission/driving/vehicle_cameras.h"
#include "game/mission/spawning/ai_contoller.h"

namespace game {

using namespace engine;

void GameControl::OnCreate() {
    manager = *this;
    // Without this, a scene that was left at the wheel would start the next one driving.
    *inputs = {};
}

void GameControl::OnStart() {
    vehicleCamera = AIContoller::manager->vehicleCamera;
    AdsManager::instance->LoadInterstitial();
}

void GameControl::OnFrame() {
    drivingTimer = MoveTowards(drivingTimer, 0.f, time::Delta());
}

// A request made while the timer runs is dropped, not queued.
void GameControl::Request(bool driving) {
    constexpr float kDeafSeconds = 3.f;
    if (drivingTimer > 0.f) return;
    inputs->driving = driving;
    drivingTimer = kDeafSeconds;
}

void GameControl::CameraSwitch() {
    ++vehicleCamera->Switch;
}

void SteeringRelay::OnFrame() {
    GameControl::VehicleSteer(-virtual_input::Axis(axisName));
}

}  // namespace game
