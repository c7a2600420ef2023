/*
 * Plays the ride that opens a level and hands the hero over at its end. The start seats the hero
 * and switches to the helicopter's camera, each frame then moves the helicopter in a straight line
 * towards `target`, and arrival triggers the jump. The jump undoes what the start set up: camera,
 * marker, controls and the hero's parent. `hasJumped` divides the two phases.
 */
#include "game/mission/armour/intro_ride.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/mission/driving/drive_vehicle.h"
#include "game/mission/hero/camera_effects.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/hud/marker.h"

namespace game {

using namespace engine;

namespace {

// In seconds
constexpr float kControlsStayFor = 1.f;
constexpr float kSpeedLinesPause = 0.5f;
constexpr float kLingers = 3.f;

constexpr float kSeatedStatus = 3.f;

}  // namespace

void HelicopterSkirr::OnStart() {
    const Object& route = *Random().Pick(listPointStartEnd);
    // The target is set before the helicopter is placed, because `LookAt` needs it to point the
    // nose along the route.
    target = route.Child(1).Position();
    Self().SetPosition(route.Child(0).Position()).LookAt(target);
    camMain->SetEnabled(false);
    camHelicopter->SetActive(true);
    SeatHero();
    marker->camMain = camThis;
    CallAfter("ActiveCanvas", kControlsStayFor, [this] { ActiveCanvas(); });
}

void HelicopterSkirr::SeatHero() {
    player->ComponentsStatus(false, false, true);
    Object& hero = player->Self();
    hero.SetParent(sitPoint);
    hero.SetPositionAndRotation(sitPoint->Position(), sitPoint->Rotation());

    Animator& animator = *hero.Get<Animator>();
    animator.SetBool("DriveCar", true);
    animator.Play("Drive Car");
    animator.SetFloat("CarStatus", kSeatedStatus);
}

void HelicopterSkirr::ShowRideScreen(bool show) {
    canvasControl->SetActive(!show);
    canvasSkirr->SetActive(show);
}

void HelicopterSkirr::OnFrame() {
    // The helicopter outlives the jump by three seconds and still stands at the target, so without
    // this it would jump again in every frame.
    if (hasJumped) return;
    Self().SetPosition(MoveTowards(Self().Position(), target, speed * time::Delta()));
    if (Near(Self().Position(), target)) Jump();
}

void HelicopterSkirr::Jump() {
    hasJumped = true;
    camMain->SetEnabled(true);
    ShowRideScreen(false);
    marker->camMain = camMain;

    Object& hero = player->Self();
    Animator& animator = *hero.Get<Animator>();
    animator.SetBool("DriveCar", false);
    animator.Play("FastFall");
    Run(speedEffect->ChangeNear(kSpeedLinesPause));
    camHelicopter->SetActive(false);

    player->ComponentsStatus(true, false, true);
    // From here the hero no longer moves with the helicopter, which is about to be removed.
    hero.SetParent(nullptr);
    PlayerController::instance->SetFirePos();
    for (const Ref<Object>& button : _btTransform) button->SetActive(false);
    Destroy(Self(), kLingers);
}

}  // namespace game
