// What the controller tells its animator, and what it makes of the root motion that comes back.

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/mission/hero/player_controller.h"

namespace KavoGame::Character::CharacterController {

using namespace engine;

namespace {

constexpr float kDampSeconds = 0.1f;
constexpr float kSlowestMove = 0.1f;    // of a run
constexpr float kSmoothAimRate = 10.f;  // shares of the remaining turn a second

}  // namespace

// Looks at the base layer's current state only; a state on another layer does not count.
bool AnimationController::IsPlaying(Symbol state) const {
    return MainAnimator->Current(BaseLayer).name == state;
}

void AnimationController::UpdateAnimator() {
    Animator& animator = *MainAnimator;
    if (!animator.IsReady()) return;

    animator.SetBool("Flying", ropeState == RopeShootState::FlyStarting || ropeState == RopeShootState::Flying);
    animator.SetAppliesRootMotion(OnGround);
    animator.SetBool("NearWall", _hasWall);
    animator.SetBool("Gliding", _gliding);
    animator.SetBool("UseSuperheroLandings", useSuperheroLandings);
    ShowGait();
    ShowLifeOrDeath();
    animator.SetBool("OnGround", OnGround);
    // On the ground and on water the parameter keeps its last airborne value.
    if (!OnGround && !input.isOnWater) animator.SetFloat("Jump", velocity.y);
    // Reading the request also clears it, so one vault fires its trigger once. If the animator is
    // not ready, the early return above leaves the request waiting for a later update.
    if (std::exchange(climbTrigger, false)) animator.SetTrigger(climbTriggerHash);
    ShowRunCycle();
    ShowAttack();
}

void AnimationController::ShowGait() {
    Animator& animator = *MainAnimator;
    animator.SetBool("Strafe", input.AttackState.Aim);
    animator.SetFloat("StrafeDir", strafeAmount);
    animator.DampFloat("Forward", forwardAmount, kDampSeconds, time::Delta());
    animator.SetBool("IsOnWater", input.isOnWater);
    animator.SetBool("Sprint", input.sprint);
    // Any strafing counts as moving, but forward motion must pass a tenth of a run, in either
    // direction.
    animator.SetBool("IsMoving", strafeAmount != 0.f || std::abs(forwardAmount) > kSlowestMove);
    // While aiming, Turn and Crouch are not written and keep the values they had before.
    if (!input.AttackState.Aim) {
        animator.DampFloat("Turn", turnAmount, kDampSeconds, time::Delta());
        animator.SetBool("Crouch", animState == AnimState::Crouch);
    }
}

// Asked for both at once, death has the last word.
void AnimationController::ShowLifeOrDeath() {
    if (input.reset) {
        MainAnimator->SetTrigger("Reset");
        // A trigger for the opposite wish may still be pending from an earlier update and could
        // undo this one, so it is withdrawn.
        MainAnimator->ClearTrigger("Die");
    }
    if (input.die) {
        MainAnimator->SetTrigger("Die");
        MainAnimator->ClearTrigger("Reset");
    }
}

void AnimationController::ShowRunCycle() {
    Animator& animator = *MainAnimator;
    if (OnGround) {
        // The phase is shifted and wrapped into one cycle: phase 0.8 with an offset of 0.4 gives
        // 0.2. That is in the first half, so JumpLeg gets forwardAmount as it is; in the second
        // half its sign is turned. In the air nothing is written, so the leg chosen at take-off
        // holds.
        const float stride = Wrap(animator.Current(BaseLayer).phase + advancedSettings.runCycleLegOffset, 1.f);
        animator.SetFloat("JumpLeg", stride < 0.5f ? forwardAmount : -forwardAmount);
    }
    // Back to 1 when standing or airborne, or the multiplier meant for running would also speed up
    // those animations.
    animator.SetSpeed(OnGround && WantsToMove() ? animSpeedMultiplier : 1.f);
}

void AnimationController::ShowAttack() {
    Animator& animator = *MainAnimator;
    const AttackState& attack = input.AttackState;
    if (attack.MeleeAttackState != MeleeAttackState::None) {
        // Remembers that DoMelee was raised, so the branch below lowers it once, on the first
        // update after the attack has ended.
        meleePerformed = true;
        animator.SetBool("DoMelee", true);
        animator.SetFloat("MeleeWeaponAttackSpeed", meleeWeaponAttackSpeedMultipler);
        animator.SetFloat("FistsAttackSpeed", fistsAttackSpeedMultipler);
        animator.SetInt("Melee", static_cast<int>(attack.MeleeAttackState));
        animator.SetInt("MeleeWeaponType", static_cast<int>(attack.MeleeWeaponType));
    } else if (std::exchange(meleePerformed, false)) {
        animator.SetBool("DoMelee", false);
    }
    animator.SetBool("RangedWeaponShoot", attack.RangedAttackState == RangedAttackState::Shoot);
    animator.SetInt("RangedWeaponType", static_cast<int>(attack.RangedWeaponType));
    animator.SetBool("RangedWeaponRecharge", attack.RangedAttackState == RangedAttackState::Recharge);
}

void AnimationController::OnRootMotion() {
    if (!MainAnimator || !rbody || isGetinOutState) return;
    if (animState == AnimState::MoveAim) TurnToAim();
    if (animState == AnimState::Obstacle) PullOntoObstacle();
    if (animState == AnimState::WallClimb) ClimbWithAnimation();

    // Between steps the pose is an interpolated one, which must not be written back for nothing.
    if (const Quat turned = MainAnimator->RootRotation(); !Near(turned, Self().Rotation())) Self().SetRotation(turned);
    // In the air the velocity is left to the jumping and rope code. A step of zero length would
    // divide by zero below.
    if (OnGround && time::Delta() > 0.f) {
        const float scale = moveSpeedMultiplier * game::PlayerController::instance->speedSprint;
        // Distance over time gives speed: 0.08 m of root motion in a step of 0.02 s is 4 m/s
        // before scaling. The vertical part is dropped, so the animation cannot lift the body off
        // the ground.
        rbody->SetVelocity(Flat(MainAnimator->RootDelta()) * scale / time::Delta());
    }
}

void AnimationController::TurnToAim() {
    const Vec3 look = Self().PointToLocal(lookPos);
    const float share = input.smoothAimRotation ? time::Delta() * kSmoothAimRate : 1.f;
    // Seen from the character, atan2(x, z) is the turn away from straight ahead: x = 1, z = 1 is
    // 45 degrees. Smoothed, a step of 0.02 s takes a share of 0.2 and so turns 9 degrees;
    // otherwise the whole turn is made at once.
    Self().SetRotation(AroundAxis(kUp, Degrees(std::atan2(look.x, look.z)) * share) * Self().Rotation());
}

}  // namespace KavoGame::Character::CharacterController
