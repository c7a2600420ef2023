/*
 * Sets the animator's parameters for entering, leaving and starting in a vehicle, and times the
 * end of the exit and start animations. Both of those paths schedule ExitAnimEnd through
 * ExitAnimEndDelay, which enables the player and clears isGetinOutState. Getting in schedules
 * nothing here.
 */
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player.h"

namespace KavoGame::Character::CharacterController {
namespace {

using namespace engine;

constexpr float ExitTimeMultipler = 0.7f;  // of the clip that plays when the way out is asked for
constexpr Symbol kExitAnimEnd = "ExitAnimEnd";

}  // namespace

void AnimationController::GetInOutVehicle(const VehicleMove& move) {
    MainAnimator->SetInt("VehicleType", static_cast<int>(move.vehicleType));
    MainAnimator->SetBool("CharacterLeftFromVehicle", move.isLeft);
    MainAnimator->SetBool("JumpOut", move.jump);
    // Without it a player who died at the wheel would leap out and land on its feet.
    MainAnimator->SetBool("DeadInCar", player && player->Dead);
    if (move.isGettingIn) {
        MainAnimator->SetTrigger("GetIn");
        MainAnimator->SetBool("ForceGet", move.force);
    } else {
        // A jump leaves ForceGet as an earlier call set it, because only entering and an ordinary
        // exit write it.
        MainAnimator->SetTrigger("GetOut");
        if (!move.jump) {
            MainAnimator->SetBool("ForceGet", move.force);
        } else if (move.jumpInAir) {
            MainAnimator->SetBool("OnGround", false);
        }
    }
    const float delay = ExitTime();
    if (!move.isGettingIn && MainAnimator->Self().IsActive()) ExitAnimEndDelay(delay);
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
}

float AnimationController::ExitTime() const {
    const float clipLength = MainAnimator->Current(BaseLayer).clipLength;
    // A clip of 2 seconds gives a wait of 1.4. Without a clip length the wait is one time step, so
    // the end still arrives through the delayed call.
    return clipLength > 0.f ? ExitTimeMultipler * clipLength : time::Delta();
}

void AnimationController::ExitAnimEndDelay(float delay) {
    CallAfter(kExitAnimEnd, delay, [this] { ExitAnimEnd(); });
}

void AnimationController::ExitAnimEnd() {
    // A controller that has no player still gets its flag cleared.
    if (player) player->SetEnabled(true);
    isGetinOutState = false;
}

}  // namespace KavoGame::Character::CharacterController
