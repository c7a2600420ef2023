/*
 * Switches the picture between the hero's camera and the vehicle camera by enabling one and
 * disabling the other.
 */
#include "game/mission/spawning/ai_contoller.h"

#include "engine/scene/object.h"
#include "game/mission/driving/camera_view_setting.h"
#include "game/mission/driving/vehicle_cameras.h"
#include "game/mission/hero/player_controller.h"

namespace game {

void AIContoller::OnStart() {
    player = PlayerController::instance->Self();
}

void AIContoller::Film(engine::Object& vehicle, const CameraViewSetting& view) const {
    playerCamera->SetEnabled(false);
    // The target and the view go in before the camera is switched on, so it does not start with
    // the last vehicle's.
    vehicleCamera->target = vehicle;
    vehicleCamera->distance = view.distance;
    vehicleCamera->height = view.height;
    vehicleCamera->Angle = view.Angle;
    vehicleCamera->SetEnabled(true);
}

void AIContoller::FilmHero() const {
    playerCamera->SetEnabled(true);
    vehicleCamera->SetEnabled(false);
}

}  // namespace game
