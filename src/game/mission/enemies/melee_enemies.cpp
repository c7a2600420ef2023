/*
 * Runs enemies that chase the hero and attack up close. Each frame they measure the distance, send
 * the agent, start an attack when near, and end it once the animator reaches a state tagged "RTA".
 * An attack clears canAttack and recovery sets it again. Chaser leaves the choice of move to its
 * subclasses; BaseEnemy does a similar job with a state that goes from IDLE to FOLLOW.
 */
#include "game/mission/enemies/melee_enemies.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/mission/hero/player_controller.h"

namespace game {
namespace {

using namespace engine;

constexpr float kTurnRate = 5.f;  // shares of the remaining turn a second
constexpr int kNoMove = 0;

bool IsRecovering(const Animator& animator) {
    return animator.Current().tag == "RTA";
}

// The object tagged "Player": the hero's own.
Object& TheHero() {
    return PlayerController::instance->Self();
}

}  // namespace

void EnemyLimbs::ActiveHands() const {
    L_Hand->SetEnabled(true);
    R_Hand->SetEnabled(true);
}

void EnemyLimbs::ActiveFoot() const {
    L_Foot->SetEnabled(true);
    R_Foot->SetEnabled(true);
}

void EnemyLimbs::DisActiveLimbs() const {
    for (const Ref<Collider> limb : {L_Foot, R_Foot, L_Hand, R_Hand}) limb->SetEnabled(false);
}

// The brawler and the boss

void Chaser::OnStart() {
    _nav = Self().Get<NavigationAgent>();
    _player = TheHero();
    anim = Self().Get<Animator>();
}

void Chaser::OnFrame() {
    // Dead stops only the chase; a recovery still switches off what an attack switched on.
    if (!Dead) Chase();
    if (IsRecovering(*anim)) Recover();
}

void Chaser::Chase() {
    const Vec3 way = _player->Position() - Self().Position();
    const bool sees = Length(way) < sight;
    anim->SetBool(follow, sees);
    // Its own place as the destination halts it when the hero is out of sight.
    _nav->SetDestination(sees ? _player->Position() : Self().Position());
    if (!sees) return;
    // Level, or it would lie on its back under a hero that flies.
    Self().SetRotation(Slerp(Self().Rotation(), LookRotation(Flat(way)), kTurnRate * time::Delta()));
    AttackIfInReach(Length(way));
}

void Chaser::AttackIfInReach(float distance) {
    const bool inReach = distance < attackingDistance;
    anim->SetBool(attack, inReach);
    // Only the frame that clears canAttack picks a move; the code then stands until Recover puts
    // it back to 0.
    if (inReach && std::exchange(canAttack, false)) anim->SetInt(attackCode, BeginAttack());
}

void Chaser::Recover() {
    EndAttack();
    canAttack = true;
    anim->SetInt(attackCode, kNoMove);
}

void Chaser::Die() {
    anim->SetBool(attack, false);
    anim->SetBool(follow, false);
    // No later frame will run Recover, so the limbs must go off here.
    EndAttack();
    _nav->SetEnabled(false);
    SetEnabled(false);
}

int EnmyAI::BeginAttack() {
    // Draws 1 to 11: a 3 switches on the feet, an 8 the hands.
    const int move = Random().Range(1, kMoveCount + 1);
    move <= kKickCount ? ActiveFoot() : ActiveHands();
    return move;
}

void GloamAI::OnStart() {
    instance = this;
    Chaser::OnStart();
}

// The chaser that never calms down

void BaseEnemy::OnStart() {
    m_Transform = Self();
    m_Rigidbody = Self().Get<Body>();
    m_Animator = Self().Get<Animator>();
    m_NavMeshAgent = Self().Get<NavigationAgent>();
    player = TheHero();
}

void BaseEnemy::OnFrame() {
    if (enemyState == EnemyState::IDLE || enemyState == EnemyState::FOLLOW) Detect();
    // An idle enemy that finds the hero within both ranges attacks in this same frame, as Detect
    // has just set FOLLOW.
    if (enemyState == EnemyState::FOLLOW && DistanceToPlayer() < attackRange) Attack();
    // Comes last, to switch off limbs that Attack may have switched on just before.
    if (IsRecovering(*m_Animator)) Recover();
}

void BaseEnemy::Detect() {
    // Out of range the agent keeps its last destination, and a following enemy stays in FOLLOW.
    if (DistanceToPlayer() > detectRange) return;
    enemyState = EnemyState::FOLLOW;
    canAttack = true;
    m_Animator->SetBool("Follow", true);
    m_NavMeshAgent->SetDestination(player->Position());
}

void BaseEnemy::Attack() {
    m_Animator->SetBool("Attack", true);
    if (std::exchange(canAttack, false)) AttackPlayer();
}

void BaseEnemy::Recover() {
    DisActiveAll();
    canAttack = true;
    m_Animator->SetBool("Attack", true);
}

float BaseEnemy::DistanceToPlayer() const {
    return Distance(m_Transform->Position(), player->Position());
}

void BaseEnemy::Die() {
    m_Animator->SetBool("Die", false);
    DisActiveAll();
    m_NavMeshAgent->SetEnabled(false);
    SetEnabled(false);
}

void EnemyGun::FollowAnimation() {
    m_Animator->SetBool("Follow", true);
}

}  // namespace game
