/*
 * Turns a click or the stick into a destination, lets the navigation agent plan the path, and
 * hands the resulting movement to the animation controller. Each frame runs in a fixed order:
 * input sets the target, the enemy check decides whether it is in reach, Steer fills the request,
 * and Move gets it last. The fields enemyTarget, attackEnemy and stickMove link those steps.
 */
#include "game/character/ai_controller.h"

#include "engine/navigation/agent.h"
#include "engine/render/camera.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/utils/camera_math.h"
#include "game/character/human.h"
#include "game/npc_weapons/entity_manager.h"
#include "game/npc_weapons/extras/extras.h"

namespace KavoGame::Character::CharacterController {

using namespace engine;
using Character::Extras::EntityManager;
using Character::Input::InputManager;
using Character::Input::InputPreset;
using Character::Input::InputType;
using Extras::RTSProjector;

namespace {

constexpr float kPickRadius = 2.f;
constexpr float kStickReach = 10.f;
constexpr float kArrivalDistance = 1.f;
constexpr float kAimHeight = 1.6f;

}  // namespace

void AIController::OnCreate() {
    agent = Self().Get<NavigationAgent>();
    agent->SetEnabled(true);
    animController = Self().Get<AnimationController>();
    inputManager = InputManager::Instance();
    human = Self().Get<Human>();
}

void AIController::Activate(bool status) {
    SetEnabled(status);
    agent->SetEnabled(status);
    // With the target set to its own place, a next destination within TargetChangeTolerance of it
    // is ignored.
    targetPos = Self().Position();
}

void AIController::OnFrame() {
    UpdateInput();
    UpdateEnemyTarget();

    AnimationController::Input request{.smoothAimRotation = true};
    const bool attacking = Steer(request);
    // The record carries the humanoid's own attack state while it attacks: without one its weapon would never fire.
    request.AttackState = human->UpdateAttackState(attacking);
    human->Aim(attacking);

    CameraManager& camera = CameraManager::Instance();
    request.reset = inputManager->GetInput(InputType::Reset, false);
    if (request.reset) {
        camera.SetMode(camera.ActivateModeOnStart);
        // A player comes back switched on, and would steer itself against this.
        const bool wasEnabled = human->IsEnabled();
        human->Resurrect();
        human->SetEnabled(wasEnabled);
    }
    request.die = human->IsDead();
    if (request.die) camera.SetMode(camera.CameraModeOnDead);
    animController->Move(request);
}

void AIController::UpdateInput() {
    if (human->Remote() || human->IsDead()) return;
    const InputManager& input = *inputManager;
    if (const auto point = input.Read<Vec3>(InputType::WaypointPos)) {
        // Set before SetTarget, which leaves out the ground marker when there is an enemy.
        enemyTarget = EntityManager::Instance().Find(*point, kPickRadius, "Player");
        SetTarget(*point);
        stickMove = false;
    } else if (const auto stick = input.Read<Vec2>(InputType::Move); stick && input.InputPreset == InputPreset::RPG) {
        const Object& camera = CameraManager::Instance().EngineCamera->Self();
        const Vec3 way = Utils::Math::VectorXZ(camera.Forward()) * stick->y + camera.Right() * stick->x;
        stickMove = true;
        // A full stick puts the destination 10 units ahead, and it is renewed as the character
        // moves on, so it keeps walking.
        SetTarget(Self().Position() + way * kStickReach);
    }
}

void AIController::SetTarget(Vec3 target) {
    // Measured from the last accepted target, so small steps add up: at a tolerance of 1, moves of
    // 0.4 pass on the third.
    if (Distance(target, targetPos) <= TargetChangeTolerance) return;
    targetPos = target;
    agent->SetDestination(target);
    if (!enemyTarget && !stickMove && RTSProjector::Instance) RTSProjector::Instance->Project(target, kWhite);
}

void AIController::UpdateEnemyTarget() {
    // Cleared first, so that no attack outlives its target.
    attackEnemy = false;
    if (!enemyTarget) return;
    const Vec3 enemy = enemyTarget->Self().Position();
    if (RTSProjector::Instance) RTSProjector::Instance->Project(enemy, Color::Hex(0xff0000));
    if (enemyTarget->IsDead()) {
        enemyTarget = nullptr;
        // Without a path Steer returns early, so the character no longer heads for the body.
        agent->ClearPath();
    } else {
        attackEnemy = Distance(enemy, Self().Position()) < AttackDistance;
    }
}

bool AIController::Steer(AnimationController::Input& request) {
    const Vec3 here = Self().Position();
    request.lookPos = here + Self().Forward() + kUp * TargetLookOffset;
    // No path means no attack either; the request then keeps just the look point ahead.
    if (!agent->HasPath()) return false;

    if (attackEnemy) {
        human->Attack(enemyTarget);
        agent->Stop();
        // Needs lookPos while it still points ahead; the next line turns it to the enemy at aim
        // height.
        request.camMove = SmoothVelocityVector(Normalized(request.lookPos - here));
        request.lookPos = enemyTarget->Self().Position() + kUp * kAimHeight;
        return true;
    }
    if (Distance(agent->Destination(), here) > kArrivalDistance) {
        request.camMove = SmoothVelocityVector(Normalized(agent->SteeringPoint() - here));
        request.lookPos = here + request.camMove + kUp * TargetLookOffset;
        // Input is plain forward, since camMove already carries the direction.
        request.inputMove.y = 1.f;
    }
    return false;
}

Vec3 AIController::SmoothVelocityVector(Vec3 v) {
    // Walking and attacking share one filter, so the heading runs on smoothly from one to the
    // other.
    return SmoothedHeading(velocityFilter, v);
}

}  // namespace KavoGame::Character::CharacterController
