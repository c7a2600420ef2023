#include "support/city_walk.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/config/config.h"
#include "game/character/locomotion/dont_go_through_things.h"

using namespace engine;
using namespace KavoGame::Character;

namespace {

const Object& Eye() {
    return CameraManager::Instance().Self();
}

}  // namespace

CityWalk::CityWalk(std::string_view placeName)
    : Playtest("Game"), player(FindComponent<CharacterController::Player>()), body(player->Self().Get<Controller>()) {
    const content::city::Place& place = content::city::TheLayout().PlaceNamed(placeName);
    GoTo(place.position, place.yaw);
}

void CityWalk::GoTo(Vec3 position, float yaw) {
    Object& root = player->Self();
    const auto put = [&] {
        root.SetPositionAndRotation(position, Euler(0.f, yaw, 0.f));
        root.Get<Body>()->SetVelocity(kZero);
        root.Get<game::DontGoThroughThings>()->SetPrevPostion(position);
    };
    put();
    Wait(1.f);
    Look(Euler(0.f, yaw, 0.f) * kForward);
    Wait(0.3f);
    put();
    Wait(0.5f);
}

void CityWalk::Look(Vec3 direction) {
    constexpr float kPixelsPerDegree = 6.f;  // less than it takes, so that it closes in without overshooting
    const Vec3 wanted = EulerAngles(LookRotation(direction));
    for (int i = 0; i < 6; ++i) {
        const Vec3 current = EulerAngles(Eye().Rotation());
        MouseBy(Vec2{AngleDifference(current.y, wanted.y), AngleDifference(wanted.x, current.x)} * kPixelsPerDegree);
        RunFrames(3);
    }
}

void CityWalk::LookAt(Vec3 point) {
    for (int i = 0; i < 3; ++i) Look(point - Eye().Position());  // turning moves the camera
}

Vec3 CityWalk::Velocity() const {
    return player->Self().Get<Body>()->Velocity();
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
