/*
 * Moves the player by teleport and the camera by mouse, and reads back what a test compares:
 * velocity, animator state and camera mode. Turning is a closed loop: each round measures the
 * angle that is still missing, moves the mouse by a part of it, and lets a few frames run before
 * the next measurement.
 */
#include "support/city_walk.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/config/config.h"

using namespace engine;
using namespace KavoGame::Character;

namespace {

const Object& Eye() {
    return CameraManager::Instance().Self();
}

}  // namespace

CityWalk::CityWalk(std::string_view placeName) : body(Player().animController) {
    DoWithoutHelp();
    const content::city::Place& place = content::city::TheLayout().PlaceNamed(placeName);
    GoTo(place.position, place.yaw);
}

void CityWalk::GoTo(Vec3 position, float yaw) {
    Teleport(position, yaw);
    Wait(1.1f);
}

void CityWalk::Look(Vec3 direction) {
    constexpr float kPixelsPerDegree = 6.f;  // less than it takes, so that it closes in without overshooting
    const Vec3 wanted = EulerAngles(LookRotation(direction));
    for (int i = 0; i < 6; ++i) {
        const Vec3 current = EulerAngles(Eye().Rotation());
        // The pitch pair is swapped against the yaw pair, so that moving the mouse up answers a
        // smaller x angle. With 10 degrees of yaw missing the mouse goes 60 pixels.
        MouseBy(Vec2{AngleDifference(current.y, wanted.y), AngleDifference(wanted.x, current.x)} * kPixelsPerDegree);
        RunFrames(3);
    }
}

void CityWalk::LookAt(Vec3 point) {
    for (int i = 0; i < 3; ++i) Look(point - Eye().Position());  // turning moves the camera
}

Vec3 CityWalk::Velocity() const {
    return Player().Self().Get<Body>()->Velocity();
}

std::string_view CityWalk::Playing() const {
    return body->MainAnimator->Current().name.Text();
}

std::string_view CityWalk::CameraSet() const {
    return CameraManager::Instance().GetCameraMode()->Configuration()->GetCurrentMode().Text();
}

bool CityWalk::HasFlyCamera() const {
    const CameraManager& manager = CameraManager::Instance();
    return manager.GetCameraMode() == manager.CameraModeOnFly;
}
