#pragma once

#include "engine/animation/clip.h"
#include "game/camera_input/input/filters.h"
#include "game/character/hit_entity.h"

namespace engine {
class Animator;
class NavigationAgent;
}  // namespace engine

namespace KavoGame::Character::Extras {

/// A creature that hunts the registered player and strikes when it is near. It moves itself; its agent only plans.
class EnemyAI : public CharacterController::HitEntity {
public:
    enum class AnimationState { Idle, Walk, Run, Attack, Dead };

    float AttackDistance = 2.f;
    /// Seconds between blows.
    float AttackTimeout = 1.f;
    /// It runs. A hit sets this for good.
    bool Aggresive = false;

    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector) override;
    void OnDie() override;

protected:
    void OnStart() override;
    /// Shows `animState`, and sets `agentSpeed`.
    virtual void UpdateAnimState() {}
    /// Eases `targetSpeed` for one frame.
    void EaseSpeedTo(float goal);

    engine::Ref<engine::NavigationAgent> agent;
    float targetSpeed = 0.f;
    float agentSpeed = 0.f;  // m/s
    AnimationState animState = AnimationState::Idle;

private:
    void OnStep() override;
    void OnFrame() override;

    void Decay();
    void Strike();
    void Chase();
    /// The way to go, steadied over the last few frames and kept level.
    engine::Vec3 SmoothVelocityVector(engine::Vec3 v);

    static inline engine::PerRun<int> corpseCounter;
    float attackTimer = 0.f;
    engine::Ref<HitEntity> player;
    Input::InputFilter velocityFilter{10, 1.f};
    float deadTimeout = 0.f;  // seconds since its death
};

/// Its animator has the float "Speed" and the bools "Injured" and "Die".
class Zombie final : public EnemyAI {
public:
    void OnDie() override;

private:
    void OnStart() override;
    void UpdateAnimState() override;

    engine::Ref<engine::Animator> animator;
    bool injured = false;
};

/// It plays its clips on the clip player of its object.
class CaveWorm final : public EnemyAI {
public:
    engine::Clip ClipIdle;
    engine::Clip ClipMove;
    engine::Clip ClipAttack;
    engine::Clip ClipDead;

    void OnDie() override;

private:
    void UpdateAnimState() override;
};

}  // namespace KavoGame::Character::Extras
