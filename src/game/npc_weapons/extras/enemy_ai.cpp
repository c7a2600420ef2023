/*
 * Hunts the player on foot: each frame OnFrame has UpdateAnimState show the current state and ease
 * the pace, then picks Strike or Chase by distance, which sets the state shown in the next frame.
 * The kinds of creature differ mainly in UpdateAnimState, which turns the state into animation and
 * agentSpeed; Chase moves the body at that speed. A dead creature only ages in Decay, and all
 * kinds share one count of corpses.
 */
#include "game/npc_weapons/extras/enemy_ai.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/math/random.h"
#include "engine/navigation/agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/character/human.h"
#include "game/npc_weapons/demos/zombie_demo.h"
#include "game/npc_weapons/entity_manager.h"

namespace KavoGame::Character::Extras {

using namespace engine;
using Demo::ZombieHUD;

namespace {

constexpr float kBlowDamage = 10.f;
constexpr float kBlowHeight = 0.5f;
constexpr float kTurnRate = 10.f;  // share of the remaining turn, per second
constexpr float kPaceRate = 5.f;   // the same, of a change of pace
constexpr int kMostCorpses = 10;
constexpr float kLeastCorpseSeconds = 5.f;

}  // namespace

void EnemyAI::OnStart() {
    Initialization();
    agent = Self().Get<NavigationAgent>();
    // Looked up once, so a player who registers later goes unnoticed and the creature stays idle.
    player = EntityManager::Instance().Player();
}

void EnemyAI::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector) {
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector);
    Aggresive = true;
}

void EnemyAI::OnDie() {
    HitEntity::OnDie();
    animState = AnimationState::Dead;
    // OnFrame goes straight to Decay from now on, so Dead must be shown here. The zombie and the
    // worm also stop the agent in this call, which therefore comes before the agent is switched
    // off.
    UpdateAnimState();
    Self().Get<Collider>()->SetEnabled(false);
    agent->SetEnabled(false);
    ++*corpseCounter;
    deadTimeout = 0.f;
}

void EnemyAI::OnStep() {
    // Chase does the turning otherwise. Here a step of 0.02 s covers a fifth of the turn that
    // remains.
    if (animState != AnimationState::Attack || !player) return;
    const Quat facing = LookRotation(player->Self().Position() - Self().Position());
    Self().SetRotation(Slerp(Self().Rotation(), facing, kTurnRate * time::Delta()));
}

void EnemyAI::OnFrame() {
    if (IsDead()) return Decay();
    if (!player || player->IsDead()) animState = AnimationState::Idle;
    UpdateAnimState();
    if (!player) return;
    DistanceSquared(player->Self().Position(), Self().Position()) < Square(AttackDistance) ? Strike() : Chase();
}

void EnemyAI::Decay() {
    deadTimeout += time::Delta();
    // Both limits must be passed: of 12 corpses older than 5 seconds two go and 10 stay, while a
    // fresh one stays however many there are.
    if (deadTimeout <= kLeastCorpseSeconds || *corpseCounter <= kMostCorpses) return;
    Destroy(Self());
    --*corpseCounter;
}

void EnemyAI::Strike() {
    animState = AnimationState::Attack;
    agent->Stop();
    // The timer starts at 0 and runs only within reach, so the first blow falls at once, and a
    // player who steps away and returns faces the rest of the wait.
    attackTimer -= time::Delta();
    if (attackTimer >= 0.f) return;
    player->OnHit(DamageType::Bullet, *this, kBlowDamage, Self().Position() + Self().Forward() + kUp * kBlowHeight,
                  kZero);
    attackTimer = AttackTimeout;
}

void EnemyAI::Chase() {
    agent->SetDestination(player->Self().Position());
    // Without a path there is no steering point to follow, and Idle lets the next frames ease the
    // pace down.
    if (!agent->HasPath()) {
        animState = AnimationState::Idle;
        return;
    }
    animState = Aggresive ? AnimationState::Run : AnimationState::Walk;
    const Vec3 way = Normalized(agent->SteeringPoint() - Self().Position());
    Self().Move(SmoothVelocityVector(way) * (agentSpeed * time::Delta()));
    // A way straight up or down has no level part to look along, so the facing stays as it is.
    if (Flat(way) != kZero) Self().LookAt(Self().Position() + Flat(way));
}

Vec3 EnemyAI::SmoothVelocityVector(Vec3 v) {
    return SmoothedHeading(velocityFilter, v);
}

void EnemyAI::EaseSpeedTo(float goal) {
    // With frames of 0.02 s the share is 0.1, so from 0 towards 1 it goes 0.1, 0.19, 0.271.
    targetSpeed = Lerp(targetSpeed, goal, kPaceRate * time::Delta());
}

void Zombie::OnStart() {
    EnemyAI::OnStart();
    animator = Self().Get<Animator>();
    // Chase moves the object itself, and root motion would add the clip's own movement to that.
    animator->SetAppliesRootMotion(false);
    injured = Random().Value() > 0.5f;
}

void Zombie::UpdateAnimState() {
    constexpr float kWalk = 0.5f;
    switch (animState) {
        case AnimationState::Idle: EaseSpeedTo(0.f); break;
        case AnimationState::Run: EaseSpeedTo(1.f); break;
        // The old pace is taken and zeroed before the easing, so from 1 a frame of 0.02 s leaves
        // 0.1. It happens once, in OnDie.
        case AnimationState::Dead: EaseSpeedTo(std::exchange(targetSpeed, 0.f)); break;
        default: EaseSpeedTo(kWalk);
    }
    if (animState == AnimationState::Idle || animState == AnimationState::Dead) agent->Stop();

    // It stumbles as it breaks into a run: from 1 m/s down to 0.5, and then up to 4.
    agentSpeed = targetSpeed <= kWalk ? 2.f * targetSpeed : 0.5f + (targetSpeed - kWalk) * 7.f;
    animator->SetFloat("Speed", targetSpeed);
    animator->SetBool("Injured", injured);
}

void Zombie::OnDie() {
    EnemyAI::OnDie();
    if (ZombieHUD::Instance) ZombieHUD::Instance->ZombieKilled();
    animator->SetBool("Die", true);
}

void CaveWorm::UpdateAnimState() {
    ClipPlayer& clips = *Self().Get<ClipPlayer>();
    switch (animState) {
        case AnimationState::Idle:
            clips.Play(ClipIdle);
            agent->Stop();
            EaseSpeedTo(0.f);
            break;
        case AnimationState::Walk:
            clips.Play(ClipMove);
            EaseSpeedTo(2.f);
            break;
        case AnimationState::Attack:
            clips.Play(ClipAttack);
            EaseSpeedTo(0.5f);
            break;
        case AnimationState::Dead:
            clips.PlayOnce(ClipDead);
            agent->Stop();
            EaseSpeedTo(0.5f);
            break;
        case AnimationState::Run: break;  // it keeps its clip and its pace
    }
    // The worm's targetSpeed is in m/s already, while the zombie's runs from 0 to 1 and has to be
    // converted.
    agentSpeed = targetSpeed;
}

void CaveWorm::OnDie() {
    EnemyAI::OnDie();
    if (ZombieHUD::Instance) ZombieHUD::Instance->WormKilled();
}

}  // namespace KavoGame::Character::Extras
