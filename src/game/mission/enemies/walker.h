#pragma once

#include "engine/audio/sound_source.h"
#include "engine/math/vector.h"
#include "game/mission/damage/roles.h"

namespace engine {
class Animator;
class NavigationAgent;
}  // namespace engine

namespace game {

class PlayerController;

enum class ZombieState { Walk, Idle, Follow, Attack, Dead };

/// The mind of a person who wanders about, rests, follows the hero on sight and attacks from close by. Its object has a
/// navigation agent, a sound source, and an animator with a state for each `ZombieState`. An attack clip sends the
/// events "DmgPlayer" when it strikes and "OutAttack" as it ends.
class Walker : public engine::Component, public IEnemyDie {
public:
    void Die(bool notKillByPlayer) override;

    /// Metres around it in which it picks the next place to go, and seconds between two picks.
    float wanderRadius = 0.f;
    float wanderTimer = 0.f;
    /// Metres within which it sees the hero, starts an attack, and hurts with one. From its start on, each holds its
    /// square, with which distances are compared.
    float detectRange = 0.f;
    float attackRange = 0.f;
    float dmgRange = 0.f;
    float speedFollow = 0.f;  // m/s
    /// The share of the hero's health that one hit takes.
    float dmgPlayer = 0.f;
    engine::Asset<engine::SoundClip> attackClip;

    ZombieState state = ZombieState::Walk;

protected:
    Walker();
    void OnStart() override;

    virtual bool IsHostile() const { return true; }
    virtual float WalkingSpeed() const = 0;
    virtual float DetectRangeAtRest() const { return detectRange; }
    virtual engine::Symbol ChooseAttack() const;
    virtual bool CanHurtHero() const { return true; }
    virtual void DmgPlayer();

    /// One of the states "Attack1" to "Attack<count>", or for none plain "Attack".
    static engine::Symbol AnyAttackOf(int count);
    void Stand();
    void WalkOn();

    engine::Ref<PlayerController> player;

private:
    void OnCreate() final;
    void OnFrame() final;

    void Wander();
    void Chase();
    void FaceHero();
    void ChooseNewTarget();
    void StartFollowing();
    void StartAttack();
    void OutAttack();
    engine::Routine Rest(float seconds);
    bool HeroIsWithin(float squaredRange) const;

    engine::Ref<engine::Object> m_Transform;
    engine::Ref<engine::NavigationAgent> agent;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SoundSource> audioSource;
    engine::RunningRoutine idleWait;
    engine::Vec3 curTargetPos;
    float timer = 0.f;  // seconds since it picked `curTargetPos`
    bool canAttack = true;
};

enum class TypeEntity { Civil, Enemy, Police };

/// A walker that, in the free mode, can leave the hero alone until it is hurt. In a mission it is always an enemy.
class Townsman : public Walker, public IHuman {
public:
    void Die(bool notKillByPlayer) override;
    void Attacked() override { type = TypeEntity::Enemy; }
    /// A civil one stands still while the hero is in its way.
    void DoSensor() override;
    void EndSensor() override;

    TypeEntity type = TypeEntity::Civil;
    /// Whether, in the free mode, killing it brings a police officer.
    bool isInitPoliceWhenDie = false;

protected:
    void OnStart() override;
    bool IsHostile() const override { return type == TypeEntity::Enemy; }

private:
    // Without the second test, the hero brushing past a dead civilian would stand it up again.
    bool GivesWay() const { return type == TypeEntity::Civil && state != ZombieState::Dead; }
};

}  // namespace game
