// Vaulting onto what is no higher than the chest.

#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/locomotion/tweener.h"
#include "game/mission/hero/player_controller.h"

namespace KavoGame::Character::CharacterController {

using namespace engine;

namespace {

constexpr float kVaultReach = 3.f;  // metres
constexpr float MaxmaxHeightObstacle = 3.f;
constexpr float kClearanceOnTop = 0.1f;
constexpr float kTurnSeconds = 0.3f;

bool HeroIsEagle() {
    return game::PlayerController::instance->playerEnum == game::PlayerEnum::Eagle;
}

}  // namespace

void AnimationController::CheckForObstacles() {
    if (!CanClimb()) return;
    obstacle = ObstacleHelper::FindObstacle(Self().Position(), Self().Forward(), kVaultReach, MaxmaxHeightObstacle,
                                            ObstaclesLayerMask);
    const bool low = obstacle.Type == ObstacleType::ObstacleLow;
    // Only low and medium obstacles begin a vault; for any other result the state stays as it was.
    if (!low && obstacle.Type != ObstacleType::ObstacleMedium) return;

    animState = AnimState::Obstacle;
    climbTrigger = true;
    // Holds PullOntoObstacle() back until ClimbStart() raises the flag.
    startClimbEvent = false;
    climbTriggerHash = low ? Symbol{"ClimbLow"} : Symbol{"ClimbMedium"};
    climbVelocity = low ? advancedSettings.climbVelocityLow : advancedSettings.climbVelocityMedium;
    // The normal points out of the wall, so its opposite turns the character to face it.
    Tweener::Instance().RotateTo(Self(), LookRotation(Flat(-obstacle.WallNormal)), kTurnSeconds);
}

void AnimationController::ClimbStart() {
    if (HeroIsEagle()) return;
    startClimbEvent = true;
    rbody->SetGravity(false);
    // The way to the top may lead through the obstacle, and gravity would work against the pull.
    // ClimbEnd() has to give both back.
    coll->SetEnabled(false);
}

void AnimationController::PullOntoObstacle() {
    const float seconds = time::Delta();
    if (!startClimbEvent || seconds == 0.f) return;
    const Vec3 top = obstacle.WallPoint + kUp * kClearanceOnTop;
    // The smoothing time is climbVelocity steps long: a value of 5 at 0.02 s gives 0.1 s. Despite
    // its name, a larger climbVelocity therefore makes the pull slower.
    Self().SetPosition(SmoothDamp(Self().Position(), top, obstacleVelocity, seconds * climbVelocity, seconds));
}

void AnimationController::ClimbEnd() {
    // A vault would never end here, but none is begun: nobody jumps while the hero is an eagle, and a change of form
    // outlasts a vault.
    if (HeroIsEagle()) return;
    // Stops the pull before collider and gravity return, so the body is not drawn on towards the
    // old obstacle.
    startClimbEvent = false;
    animState = AnimState::Move;
    rbody->SetGravity(true);
    coll->SetEnabled(true);
}

}  // namespace KavoGame::Character::CharacterController
