#pragma once

#include "game/camera_input/input/filters.h"
#include "game/character/locomotion/animation_controller.h"

namespace engine {
class NavigationAgent;
}

namespace KavoGame::Character::Input {
class InputManager;
}

namespace KavoGame::Character::CharacterController {

class HitEntity;
class Human;

/// Walks a humanoid to wherever the player clicks, and attacks whoever stands there. Its agent only plans.
class AIController final : public engine::Component {
public:
    float AttackDistance = 5.f;
    /// A destination this near to the last one is ignored.
    float TargetChangeTolerance = 1.f;
    /// The height at which it looks ahead.
    float TargetLookOffset = 1.4f;

    /// Switches its agent too.
    void Activate(bool status);
    void SetTarget(engine::Vec3 target);

private:
    void OnCreate() override;
    void OnFrame() override;

    void UpdateInput();
    void UpdateEnemyTarget();
    /// Fills in the way and the look point, and answers whether it attacks and so aims.
    bool Steer(AnimationController::Input& request);
    engine::Vec3 SmoothVelocityVector(engine::Vec3 v);

    engine::Ref<engine::NavigationAgent> agent;
    engine::Ref<AnimationController> animController;
    engine::Vec3 targetPos;
    engine::Ref<Input::InputManager> inputManager;
    engine::Ref<Human> human;
    Character::Input::InputFilter velocityFilter{10, 1.f};
    engine::Ref<HitEntity> enemyTarget;
    bool attackEnemy = false;
    bool stickMove = false;  // the destination comes from the stick
};

}  // namespace KavoGame::Character::CharacterController
