// Bending the animated pose: hands and feet to their targets, head and chest to the look point.

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/mission/hero/player_controller.h"
#include "game/npc_weapons/weapons/weapon.h"
#include "game/npc_weapons/weapons/weapon_controller.h"

namespace KavoGame::Character::CharacterController {

using namespace engine;

namespace {

// Either object may be missing. Its part of the goal is then left untouched, weights included, so
// a limb can have a target without a hint for its elbow or knee.
void Pin(LimbGoal& goal, Ref<Object> end, Ref<Object> hint) {
    if (end) {
        goal.position = end->Position();
        goal.rotation = end->Rotation();
        goal.positionWeight = goal.rotationWeight = 1.f;
    }
    if (hint) {
        goal.hint = hint->Position();
        goal.hintWeight = 1.f;
    }
}

}  // namespace

void AnimationController::OnInverseKinematics(int) {
    if (!MainAnimator || !hasInput) return;
    const bool aiming = input.AttackState.Aim || input.AttackState.CanAttack;
    const LookAtWeights& weights = aiming ? advancedSettings.AimlookAtWeights : advancedSettings.IdlelookAtWeights;
    // The weapon is asked only while aiming. Otherwise the offset is zero, and the look point is
    // not shifted below.
    const Vec2 offset = aiming ? weaponController->CurrentWeapon()->AimOffset : Vec2{};

    IkGoals& goals = MainAnimator->Ik();
    Pin(goals[Limb::RightArm], IkMerarig.RightHand, IkMerarig.RightElbow);
    Pin(goals[Limb::LeftArm], IkMerarig.LeftHand, IkMerarig.LeftElbow);
    Pin(goals[Limb::LeftLeg], IkMerarig.LeftFoot, IkMerarig.LeftKnee);
    Pin(goals[Limb::RightLeg], IkMerarig.RightFoot, IkMerarig.RightKnee);

    goals.look = {.weight = weights.weight,
                  .bodyWeight = weights.bodyWeight,
                  .headWeight = weights.headWeight,
                  .restraint = weights.clampWeight};
    // Without a target the last lookPos stays in force. TurnToAim() turns the body towards the
    // same point.
    if (lookTarget) lookPos = lookTarget->Position();
    // While the hero fires, nobody looks at anything.
    if (game::PlayerController::instance->_isFiring) return;
    // Scaling by distance keeps the shift at about the same angle: an offset.x of 0.1 moves the
    // point 1 m to the right at 10 m, and 2 m at 20 m.
    const Vec3 shift = (Self().Right() * offset.x + kUp * offset.y) * Distance(lookPos, Self().Position());
    goals.look.point = lookPos + shift;
}

}  // namespace KavoGame::Character::CharacterController
