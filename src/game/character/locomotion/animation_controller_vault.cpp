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
    // The eagle ignores the vault's events, and would be stuck in one for good.
    if (!CanClimb() || HeroIsEagle()) return;
    obstacle = ObstacleHelper::FindObstacle(Self().Position(), Self().Forward(), kVaultReach, MaxmaxHeightObstacle,
                                            ObstaclesLayerMask);
    const bool low = obstacle.Type == ObstacleType::ObstacleLow;
    if (!low && obstacle.Type != ObstacleType::ObstacleMedium) return;

    animState = AnimState::Obstacle;
    climbTrigger = true;
    startClimbEvent = false;
    climbTriggerHash = low ? Symbol{"ClimbLow"} : Symbol{"ClimbMedium"};
    climbVelocity = low ? advancedSettings.climbVelocityLow : advancedSettings.climbVelocityMedium;
    Tweener::Instance().RotateTo(Self(), LookRotation(Flat(-obstacle.WallNormal)), kTurnSeconds);
}

void AnimationController::ClimbStart() {
    if (HeroIsEagle()) return;
    startClimbEvent = true;
    rbody->SetGravity(false);
    coll->SetEnabled(false);
}

void AnimationController::PullOntoObstacle() {
    const float seconds = time::Delta();
    if (!startClimbEvent || seconds == 0.f) return;
    const Vec3 top = obstacle.WallPoint + kUp * kClearanceOnTop;
    Self().SetPosition(SmoothDamp(Self().Position(), top, obstacleVelocity, seconds * climbVelocity, seconds));
}

void AnimationController::ClimbEnd() {
    // Also for the eagle: one that changed in the middle of a vault would be left without its collider.
    startClimbEvent = false;
    animState = AnimState::Move;
    rbody->SetGravity(true);
    coll->SetEnabled(true);
}

}  // namespace KavoGame::Character::CharacterController
