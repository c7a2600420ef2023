#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player.h"

namespace KavoGame::Character::CharacterController {
namespace {

using namespace engine;

constexpr float ExitTimeMultipler = 0.7f;  // of the clip that plays when the way out is asked for
constexpr float kLongestClip = 2.f;        // seconds; one who was put straight into the seat is still in a long idle
constexpr Symbol kExitAnimEnd = "ExitAnimEnd";

}  // namespace

void AnimationController::GetInOutVehicle(const VehicleMove& move) {
    MainAnimator->SetInt("VehicleType", static_cast<int>(move.vehicleType));
    MainAnimator->SetBool("CharacterLeftFromVehicle", move.isLeft);
    MainAnimator->SetBool("JumpOut", move.jump);
    MainAnimator->SetBool("DeadInCar", player && player->Dead);
    MainAnimator->SetTrigger(move.isGettingIn ? Symbol{"GetIn"} : Symbol{"GetOut"});
    if (move.isGettingIn || !move.jump) {
        MainAnimator->SetBool("ForceGet", move.force);
    } else if (move.jumpInAir) {
        MainAnimator->SetBool("OnGround", false);
    }
    MainAnimator->SetFloat("Forward", 0.f);  // or it would come out still running
    CancelCall(kExitAnimEnd);
    if (!move.isGettingIn && MainAnimator->Self().IsActive()) ExitAnimEndDelay(ExitTime());
}

void AnimationController::StartInCar(Vehicle::VehicleType vehicleType, bool force, bool driverDead) {
    MainAnimator->SetInt("VehicleType", static_cast<int>(vehicleType));
    MainAnimator->SetBool("ForceGet", force);
    MainAnimator->SetBool("DeadInCar", driverDead);
    MainAnimator->SetTrigger("StartInCar");
    isGetinOutState = true;
    ExitAnimEndDelay(ExitTime());
}

void AnimationController::SetGetInTrigger() {
    MainAnimator->SetTrigger("GetIn");
    CancelCall(kExitAnimEnd);
}

float AnimationController::ExitTime() const {
    const float clipLength = std::min(MainAnimator->Current(BaseLayer).clipLength, kLongestClip);
    return clipLength > 0.f ? ExitTimeMultipler * clipLength : time::Delta();
}

void AnimationController::ExitAnimEndDelay(float delay) {
    CallAfter(kExitAnimEnd, delay, [this] { ExitAnimEnd(); });
}

void AnimationController::ExitAnimEnd() {
    if (player && !Self().Parent()) player->SetEnabled(true);  // one who jumps out is still aboard for a while
    isGetinOutState = false;
}

}  // namespace KavoGame::Character::CharacterController
