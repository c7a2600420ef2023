/*
 * Supplies the steps of a wandering enemy, and one enemy built from them. Think picks a point, a
 * wait and whether to move; Turn and Steer ease the heading and moveDirection towards that point;
 * CheckGround and Fall deal with height; MoveCapsule turns the result into motion. Enemy strings
 * them together each frame.
 */
#include "game/mission/enemies/patroller.h"

#include "engine/animation/clip_player.h"
#include "engine/math/random.h"
#include "engine/physics/character_capsule.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

using namespace engine;

constexpr float kTurnRate = 5.f;            // shares of the remaining turn a second
constexpr float kFallAcceleration = -90.f;  // of `moveDirection`, a second
constexpr float kGroundProbeMargin = 0.1f;  // metres

}  // namespace

void Patroller::OnStart() {
    characterController = Self().Get<CharacterCapsule>();
}

bool Patroller::Think() {
    if (timethink > 0.f) {
        timethink -= time::Delta();
        return false;
    }
    // A spot about the world's origin: with a PatolDistance of 10, x and z each lie between -10
    // and 10. It stands until timethink runs out.
    targetPosition = {Random().Range(-PatolDistance, PatolDistance), 0.f,
                      Random().Range(-PatolDistance, PatolDistance)};
    timethink = Random().Range(AiDelayMin, AiDelayMax);
    state = Random().Chance(0.5f) ? kStanding : kMoving;
    return true;
}

void Patroller::Turn() {
    // Levelled, so that it turns without tilting.
    targetPosition.y = Self().Position().y;
    const Quat towards = LookRotation(targetPosition - Self().Position());
    Self().SetRotation(Lerp(Self().Rotation(), towards, kTurnRate * time::Delta()));
}

void Patroller::Steer() {
    moveDirection = Lerp(moveDirection, Normalized(targetPosition - Self().Position()), Slip * time::Delta());
}

void Patroller::Fall() {
    fallvelocity += GravityMult * kFallAcceleration * time::Delta();
}

void Patroller::CheckGround() {
    if (characterController && characterController->IsGrounded()) {
        isGrounded = true;
        return;
    }
    const Ref<Collider> collider = Self().Get<Collider>();
    isGrounded =
        collider && physics::CastRay({collider->WorldBounds().Center(), kDown}, DistanceToGround + kGroundProbeMargin);
}

void Patroller::MoveCapsule() {
    // Replaces whatever Steer left in y. Speed multiplies the fall too: -2 at a Speed of 4 is 8
    // metres a second down.
    moveDirection.y = fallvelocity;
    characterController->Move(moveDirection * Speed * time::Delta());
}

void Enemy::OnStart() {
    Patroller::OnStart();
    if (!animation) animation = Self().Get<ClipPlayer>();
    animation->Queue(IdlePose);
}

void Enemy::OnFrame() {
    Think();
    CheckGround();
    Turn();
    animation->CrossFade(state == kStanding ? IdlePose : RunPose);
    if (state == kStanding) {
        // MoveCapsule still sets y afterwards, so a standing enemy can fall.
        moveDirection = kZero;
    } else {
        Steer();
    }
    MoveCapsule();
    if (!isGrounded) Fall();
}

}  // namespace game
