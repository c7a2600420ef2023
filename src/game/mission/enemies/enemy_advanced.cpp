/*
 * Drives a soldier and the bullets it fires. Without a Target it wanders as the patroller's timer
 * decides and looks for tagged objects; with one, distance decides between firing, walking up,
 * waiting and giving up. Both paths leave their choice in targetPosition, movePosition and
 * moveDirection, which Turn and Move apply, through the agent or the capsule. Bullets find what
 * they hit by a ray along their flight.
 */
#include "game/mission/enemies/enemy_advanced.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/navigation/agent.h"
#include "engine/physics/character_capsule.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/mission/hero/player_attack.h"
#include "game/mission/hero_contact.h"
#include "game/mission/hud/status_bar.h"
#include "game/mission/spawning/kavo_pool_manager.h"

namespace game {
namespace {

using namespace engine;

// The values of the animator's "State".
constexpr int kPatrolling = 0;
constexpr int kEngaged = 1;

constexpr float kProjectileLife = 3.f;  // seconds
constexpr float kFlashLife = 2.f;

constexpr float kBulletReach = 2.f;  // metres
constexpr float kBulletDamage = 0.1f;

float Within(float limit) {
    return Random().Range(-limit, limit);
}

}  // namespace

void EnemyAdvanced::OnStart() {
    Patroller::OnStart();
    NavAgent = Self().Get<NavigationAgent>();
    Audio = Self().Get<SoundSource>();
    if (!animator) animator = Self().Get<Animator>();
}

void EnemyAdvanced::OnFrame() {
    CheckGround();
    // Faces the targetPosition left by the previous frame, since this frame's choice comes after.
    Turn();
    if (Target) {
        Engage();
    } else {
        Patrol();
    }
    // Comes before Move, so that the capsule falls at the new speed in this same frame.
    if (!isGrounded) Fall();
    Move();
}

void EnemyAdvanced::Patrol() {
    Think();
    if (state == kStanding) {
        Halt();
    } else {
        HeadForTargetPosition();
    }
    animator->SetInt("State", kPatrolling);
    LookForTarget();
}

void EnemyAdvanced::LookForTarget() {
    for (const Symbol tag : TargetTag) {
        for (const Ref<Object> candidate : FindTagged(tag)) {
            // The search goes on after a match, so the last one in range wins, not the nearest.
            if (Rush || Distance(candidate->Position(), Self().Position()) < DetectDistance) Target = candidate;
        }
    }
}

void EnemyAdvanced::Engage() {
    animator->SetInt("State", kEngaged);
    const float distance = Distance(Target->Position(), Self().Position());
    // With the default distances it fires at 8 metres, walks up at 15, only keeps its target at
    // 25, and forgets it beyond 30. Rush makes it walk up from anywhere and never forget.
    if (distance <= AttackDistance) {
        targetPosition = Target->Position();
        // ShootRate is the chance in one frame: at 1 it passes each time and ShootDelay alone sets
        // the pace, at 0 it never passes.
        const bool wantsTo = ShootRate * 100.f > static_cast<float>(Random().Range(0, 99));
        if (wantsTo && time::Now() - shoottemp > ShootDelay) Shoot();
    } else if (distance <= MoveToDistance || Rush) {
        targetPosition = Target->Position();
        HeadForTargetPosition();
    }
    if (distance > DetectDistance && !Rush) Target = nullptr;
}

void EnemyAdvanced::Shoot() {
    animator->SetTrigger("Shoot");
    // The line of fire runs from its feet to a metre below the target's, and is then moved up to the muzzle.
    const Vec3 scatter = Vec3{Within(ShootSpread), Within(ShootSpread), Within(ShootSpread)} / 100.f;
    // A ShootSpread of 10 shifts the aim by up to 0.1 metres on each axis.
    const Vec3 aim = Target->Position() + scatter + kDown;
    shootTarget(MuzzlePoint ? MuzzlePoint->Position() : Self().Position() + kUp, Normalized(aim - Self().Position()));
    Halt();
    shoottemp = time::Now();
}

void EnemyAdvanced::shootTarget(Vec3 position, Vec3 direction) {
    // The sound goes with the projectile; a soldier that has only ShootFX flashes silently.
    if (Projectile) {
        Object& shot = Spawn(Projectile, position, LookRotation(direction));
        if (const Ref<Body> body = shot.Get<Body>()) body->AddForce(direction * ShootForce, Push::Impulse);
        Destroy(shot, kProjectileLife);
        if (Audio) Audio->PlayOnce(SoundShoot);
    }
    if (ShootFX) Destroy(Spawn(ShootFX, position, LookRotation(direction)), kFlashLife);
}

void EnemyAdvanced::HeadForTargetPosition() {
    // Serves both ways of moving: the agent walks to movePosition, the capsule follows the
    // direction from Steer.
    movePosition = targetPosition;
    Steer();
}

void EnemyAdvanced::Halt() {
    movePosition = Self().Position();
    moveDirection = kZero;
}

void EnemyAdvanced::Move() {
    if (NavAgent) {
        NavAgent->SetDestination(movePosition);
    } else if (characterController) {
        MoveCapsule();
    }
    animator->SetFloat("MoveVelocity", Length(NavAgent ? NavAgent->Velocity() : moveDirection));
}

void EnemyAdvanced::Die() {
    if (NavAgent) NavAgent->SetEnabled(false);
    SetEnabled(false);
    if (animator) animator->SetBool("Hit", true);
}

void EnemyBullet::OnStart() {
    positionTmp = Self().Position();
    rigidBody = Self().Get<Body>();
    // Looks ahead from the very place it starts; lookedFrom is still empty, so the test for
    // movement passes.
    OnFrame();
}

void EnemyBullet::OnFrame() {
    // Without this, a bullet that a pause catches before the hero would hurt it in every frame of the pause.
    if (std::exchange(lookedFrom, Self().Position()) == Self().Position()) return;
    const Ray ahead{Self().Position(), rigidBody ? rigidBody->Velocity() : Self().Forward()};
    const std::optional<physics::Hit> hit = physics::CastRay(ahead, kBulletReach);
    if (!hit) return;
    // Damage asks for a PlayerAttack on the struck object, while the effect below goes by IsHero
    // on the collider.
    if (hit->object->Get<PlayerAttack>()) StatusBar::instance->UpdateHealth(-kBulletDamage, false);

    const bool hitHero = IsHero(*hit->collider);
    if (hitHero) log::Info("Hit Player");
    if (const Template& impact = hitHero ? BodyHitFX : GroundHitFX) {
        kavoPoolManager& pool = *kavoPoolManager::Instance();
        pool.DestroyObject(pool.InitObject(impact, hit->point, LookRotation(hit->normal)), 0.f);  // so it never shows
    }
}

}  // namespace game
