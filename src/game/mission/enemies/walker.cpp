/*
 * Runs a wandering attacker as a state machine: OnFrame does one thing for the current state, and
 * animation events carry an attack through. Walk and Idle alternate on a timer, a hostile walker
 * that notices the hero goes over to Follow, and Follow becomes Attack at close range. While
 * attacking, the frame code only turns it towards the hero, so "OutAttack" has to arrive to pick
 * the next state. The agent is on in the states that move and off in the others. Townsman adds
 * sides, the police and giving way to the hero.
 */
#include "game/mission/enemies/walker.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/navigation/agent.h"
#include "engine/scene/scene.h"
#include "game/core/constants.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/hud/status_bar.h"
#include "game/mission/level/level_manager.h"
#include "game/mission/spawning/kavo_manager.h"

namespace game {
namespace {

using namespace engine;

constexpr float kArrivalDistance = 1.f;  // metres
constexpr float kTurnRate = 10.f;        // shares of the remaining turn a second

}  // namespace

Walker::Walker() {
    // A pointer to a virtual method calls the override, so this one registration also serves the
    // subclasses that replace DmgPlayer.
    Listen("DmgPlayer", &Walker::DmgPlayer);
    Listen("OutAttack", &Walker::OutAttack);
}

void Walker::OnCreate() {
    m_Transform = Self();
    agent = Self().Get<NavigationAgent>();
    animator = Self().Get<Animator>();
    audioSource = Self().Get<SoundSource>();
}

void Walker::OnStart() {
    player = PlayerController::instance;
    timer = wanderTimer;  // so that it picks a target at once
    // Must run once only, as a second pass would square the squares. A range of 10 m becomes 100.
    for (float* range : {&detectRange, &attackRange, &dmgRange}) *range = Square(*range);
    state = ZombieState::Walk;
}

void Walker::OnFrame() {
    switch (state) {
        case ZombieState::Walk: return IsHostile() && HeroIsWithin(detectRange) ? StartFollowing() : Wander();
        case ZombieState::Idle:
            if (IsHostile() && HeroIsWithin(DetectRangeAtRest())) StartFollowing();
            return;
        case ZombieState::Follow: return Chase();
        case ZombieState::Attack: return FaceHero();
        case ZombieState::Dead: return;
    }
}

void Walker::Wander() {
    timer += time::Delta();
    if (timer >= wanderTimer) {
        ChooseNewTarget();
    } else if (DistanceSquared(Self().Position(), curTargetPos) < Square(kArrivalDistance)) {
        Stand();
        // It rests for what is left of the interval: with a wanderTimer of 8, arriving after 5
        // seconds gives a rest of 3.
        idleWait = Run(Rest(wanderTimer - timer));
    }
}

void Walker::Chase() {
    // Set anew in each frame, because the hero moves.
    agent->SetDestination(player->position);
    if (!HeroIsWithin(detectRange)) {
        ChooseNewTarget();
    } else if (canAttack && HeroIsWithin(attackRange)) {
        StartAttack();
    }
}

void Walker::FaceHero() {
    // Level, or it would lean back towards a hero on a roof or in the air.
    const Quat towardsHero = LookRotation(Flat(player->position - m_Transform->Position()));
    // Covers a share of the remaining angle, so the turn slows as it closes: a frame of 0.02 s
    // covers a fifth.
    m_Transform->SetRotation(Slerp(m_Transform->Rotation(), towardsHero, kTurnRate * time::Delta()));
}

void Walker::ChooseNewTarget() {
    const Vec3 here = Self().Position();
    // Where no navigable point is found, the target is its own place. It then counts as arrived in
    // the next frame and rests.
    curTargetPos = navigation::Nearest(here + Random().InSphere() * wanderRadius, wanderRadius).value_or(here);
    timer = 0.f;
    agent->speed = WalkingSpeed();
    WalkOn();
}

// Leaves the timer and the target alone, so a walk that was broken off goes on to the same place
// within the same interval.
void Walker::WalkOn() {
    state = ZombieState::Walk;
    agent->SetEnabled(true);
    agent->SetDestination(curTargetPos);
    animator->Play(Constants::ZOMBIE_WALK);
}

void Walker::Stand() {
    state = ZombieState::Idle;
    agent->SetEnabled(false);
    animator->Play(Constants::ZOMBIE_IDLE);
}

Routine Walker::Rest(float seconds) {
    co_await Seconds(seconds);
    // Death does not stop this routine, so without the test a corpse would get up and walk.
    if (state != ZombieState::Dead) ChooseNewTarget();
}

void Walker::StartFollowing() {
    // A rest still running would otherwise end in the middle of the chase and send it wandering.
    idleWait.Stop();
    state = ZombieState::Follow;
    agent->SetEnabled(true);
    agent->speed = speedFollow;
    animator->Play(Constants::ZOMBIE_FOLLOW);
}

void Walker::StartAttack() {
    animator->Play(ChooseAttack());
    agent->SetEnabled(false);
    // Stays false until "OutAttack", which keeps Chase from starting a second attack over the
    // first.
    canAttack = false;
    state = ZombieState::Attack;
}

Symbol Walker::ChooseAttack() const {
    return Constants::ZOMBIE_ATTACK;
}

Symbol Walker::AnyAttackOf(int count) {
    if (count == 0) return Constants::ZOMBIE_ATTACK;
    // The upper bound is excluded: a count of 3 asks for Range(1, 4) and gets 1, 2 or 3.
    return Symbol{fmt::format("{}{}", Constants::ZOMBIE_ATTACK, Random().Range(1, count + 1))};
}

void Walker::DmgPlayer() {
    // The distance is tested when the blow lands, so the hero can step out of it. A hero in range
    // who cannot be hurt still hears it.
    if (!HeroIsWithin(dmgRange)) return;
    audioSource->PlayOnce(attackClip);
    if (CanHurtHero()) StatusBar::instance->UpdateHealth(-dmgPlayer, false);
}

void Walker::OutAttack() {
    canAttack = true;
    if (HeroIsWithin(attackRange)) {
        StartAttack();
    } else if (HeroIsWithin(detectRange)) {
        StartFollowing();
    } else {
        ChooseNewTarget();
    }
}

void Walker::Die(bool /*notKillByPlayer*/) {
    state = ZombieState::Dead;
    agent->SetEnabled(false);
}

// Expects a range that is already squared, and counts the boundary as inside.
bool Walker::HeroIsWithin(float squaredRange) const {
    return DistanceSquared(m_Transform->Position(), player->position) <= squaredRange;
}

void Townsman::OnStart() {
    Walker::OnStart();
    if (!LevelManager::IsFreeMode()) type = TypeEntity::Enemy;
}

void Townsman::Die(bool notKillByPlayer) {
    Walker::Die(notKillByPlayer);
    if (LevelManager::IsFreeMode() && isInitPoliceWhenDie && !notKillByPlayer) KavoManager::instance->InitHumanPolice();
}

void Townsman::DoSensor() {
    if (GivesWay()) Stand();
}

void Townsman::EndSensor() {
    if (GivesWay()) WalkOn();
}

}  // namespace game
