#include "game/mission/damage/zombie_entity.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "game/mission/hero_contact.h"
#include "game/mission/level/level_manager.h"
#include "game/mission/level/task_sources.h"
#include "game/mission/pieces/scene_pieces.h"
#include "game/mission/spawning/ai_contoller.h"
#include "game/mission/spawning/kavo_manager.h"
#include "game/mission/spawning/kavo_pool_manager.h"

namespace game {
namespace {

using namespace engine;

constexpr int kFatalHealth = 44;  // for shots and blasts; blows and the tank must take it all
constexpr int kBlowDamage = 30;
constexpr float kSecondsToDrop = 2.f;
constexpr float kSecondsToDropAfterCrash = 3.f;

/// In N s.
Vec3 CrashImpulse(Vec3 direction) {
    const auto draw = [](int least, int most) { return static_cast<float>(Random().Range(least, most + 1)); };
    return {direction.x * draw(5, 14), draw(5, 9), direction.z * draw(5, 14)};
}

}  // namespace

void ZombieEntity::OnStart() {
    TakeParts();
    const Ref<MapMarker> mapMarker = Self().Get<MapMarker>();
    if (mapMarker && LevelManager::IsFreeMode()) mapMarker->SetEnabled(false);
}

void ZombieEntity::UpdateState() {
    Provoke();
    if (health > kFatalHealth) return;
    state = EntityState::Die;
    KavoManager::instance->SmokeFireCivil(Self());
    Die();
}

void ZombieEntity::UpdateStateByTank() {
    if (health <= 0) {
        state = EntityState::Die;
        Die();
    }
}

void ZombieEntity::OnTriggerEnter(Collider& other) {
    if (!IsHeroLimb(other) || IsDead()) return;
    Provoke();
    health -= kBlowDamage;
    if (health <= 0) {
        state = EntityState::Die;
        Die();
    }
}

void ZombieEntity::TakeParts() {
    animator = Self().Get<Animator>();
    iHuman = Self().Get<IHuman>();
}

void ZombieEntity::Provoke() {
    // One that is hurt in the frame in which it appeared, before its start, would otherwise find nothing to tell.
    if (!animator) TakeParts();
    if (iHuman) iHuman->Attacked();
}

void ZombieEntity::Die() {
    Self().Get<Collider>()->SetEnabled(false);
    Self().Get<IEnemyDie>()->Die(false);
    if (!animator) TakeParts();  // killed before its start
    animator->Play(Constants::ZOMBIE_DEAD);
    Run(LieDead(kSecondsToDrop));
}

void ZombieEntity::DieByWeb() {
    // Without these two, a web that reaches a corpse, or a shot after the web, would count the kill again.
    if (IsDead()) return;
    state = EntityState::Die;
    web->SetActive(true);
    Die();
}

void ZombieEntity::Crashable(Vec3 velocity, bool notPlayerKill) {
    if (IsDead()) return;
    state = EntityState::Die;
    Self().Get<Body>()->SetKinematic(false).SetGravity(true).AddForce(CrashImpulse(Normalized(velocity)),
                                                                      Push::Impulse);
    DieByCrash(notPlayerKill);
}

void ZombieEntity::DieByCrash(bool notPlayerKill) {
    Self().Get<IEnemyDie>()->Die(notPlayerKill);
    if (!animator) TakeParts();  // killed before its start
    animator->Play(Constants::ZOMBIE_DEAD);
    Run(LieDead(kSecondsToDropAfterCrash));
}

Routine ZombieEntity::LieDead(float secondsToDrop) {
    if (!LevelManager::IsFreeMode()) TaskCompelete::ReportKill(Self());
    co_await Decay(secondsToDrop);
    if (LevelManager::IsFreeMode()) {
        --AIContoller::manager->currentHumans;
        kavoPoolManager::Instance()->RemoveObjEnemy(Self());
    } else {
        Destroy(Self());
    }
}

}  // namespace game
