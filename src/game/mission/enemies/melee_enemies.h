#pragma once

#include "engine/scene/object.h"
#include "game/mission/damage/roles.h"

namespace engine {
class Animator;
class Body;
class Collider;
class NavigationAgent;
}  // namespace engine

// The enemies that fight hand to hand. They deal no damage themselves: the hero takes its own from each collider
// tagged `kEnemyLimbTag` that touches it. Each has a navigation agent and an animator, in which only the recovery
// after an attack is tagged "RTA": in such a state an attack is taken back in the frame that starts it.
namespace game {

/// The colliders on an enemy's hands and feet, which are off between attacks.
struct EnemyLimbs {
    void ActiveHands() const;
    void ActiveFoot() const;
    void DisActiveLimbs() const;

    engine::Ref<engine::Collider> L_Foot, R_Foot, L_Hand, R_Hand;
};

/// Chases the hero on sight, and attacks whenever it is in reach and has recovered from the last attack.
class Chaser : public engine::Component, public IFighter {
public:
    /// The animator's bools for being in reach and for chasing, and its int for the move, which is 0 for none.
    static constexpr engine::Symbol attack = "Attack";
    static constexpr engine::Symbol follow = "Follow";
    static constexpr engine::Symbol attackCode = "_AttackCode";

    void Die() override;

    float attackingDistance = 0.f;  // metres
    /// Keeps it from chasing.
    bool Dead = false;

protected:
    explicit Chaser(float sightMetres) : sight(sightMetres) {}
    void OnStart() override;

    /// Returns the code of the move.
    virtual int BeginAttack() = 0;
    virtual void EndAttack() {}

private:
    void OnFrame() final;
    void Chase();
    void AttackIfInReach(float distance);
    void Recover();

    float sight;
    engine::Ref<engine::NavigationAgent> _nav;
    engine::Ref<engine::Object> _player;
    engine::Ref<engine::Animator> anim;
    bool canAttack = true;
};

/// A brawler with a choice of kicks and punches.
class EnmyAI final : public Chaser, public EnemyLimbs {
public:
    /// The moves count from 1, the kicks first.
    static constexpr int kKickCount = 5;
    static constexpr int kMoveCount = 11;

    EnmyAI() : Chaser(35.f) {}

private:
    int BeginAttack() override;
    void EndAttack() override { DisActiveLimbs(); }
};

/// The boss. It has one move, whose clip must switch the colliders that hurt.
class GloamAI final : public Chaser {
public:
    static constexpr int kMove = 2;
    static inline engine::Ref<GloamAI> instance;

    GloamAI() : Chaser(100.f) {}

private:
    void OnStart() override;
    int BeginAttack() override { return kMove; }
};

enum class EnemyState { IDLE, MOVE, FOLLOW, ATTACK, BEHIT, DEATH };

/// A chaser that never calms down: once it has set its animator's bools "Follow" and "Attack", they stay set.
class BaseEnemy : public engine::Component, public IFighter {
public:
    /// Clears the animator's "Die", so whoever wants a death played sets that afterwards.
    void Die() override;

    /// For whoever builds its navigation agent; it does not set the agent's speed itself.
    float moveSpeed = 0.f;  // m/s
    /// Metres within which it attacks, and within which it keeps up with where the hero is.
    float attackRange = 0.f;
    float detectRange = 0.f;
    /// Neither is read.
    float forceBehit = 0.f;
    bool isNearPlayer = false;
    EnemyState enemyState = EnemyState::IDLE;

protected:
    virtual void AttackPlayer() = 0;
    virtual void FollowAnimation() = 0;
    virtual void DisActiveAll() = 0;

    engine::Ref<engine::Animator> m_Animator;

private:
    void OnStart() final;
    void OnFrame() final;
    void Detect();
    void Attack();
    void Recover();
    float DistanceToPlayer() const;

    engine::Ref<engine::Body> m_Rigidbody;
    engine::Ref<engine::NavigationAgent> m_NavMeshAgent;
    engine::Ref<engine::Object> m_Transform;
    engine::Ref<engine::Object> player;
    bool canAttack = true;
};

/// Fights with its fists, whatever its name says.
class EnemyGun final : public BaseEnemy, public EnemyLimbs {
    void AttackPlayer() override { ActiveHands(); }
    void FollowAnimation() override;
    void DisActiveAll() override { DisActiveLimbs(); }
};

}  // namespace game
