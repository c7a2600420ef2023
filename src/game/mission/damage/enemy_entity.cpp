/*
 * Handles the death of a mission enemy, which can come from two sides. Shots, blasts and vehicles
 * go through `EnemyEntity`, blows and webs through `EnmyDamage`, and both end in
 * `EnmyDamage::Die`, which stops the enemy and reports the kill. Only the first side also disables
 * the collider and starts the corpse's decay.
 */
#include "game/mission/damage/enemy_entity.h"

#include "engine/animation/animator.h"
#include "game/mission/hero_contact.h"
#include "game/mission/level/task_sources.h"
#include "game/mission/pieces/scene_pieces.h"
#include "game/mission/spawning/kavo_manager.h"

namespace game {

using namespace engine;

void EnemyEntity::OnStart() {
    animator = Self().Get<Animator>();
    move = Self().Get<PathMover>();
}

void EnemyEntity::UpdateState() {
    constexpr int kLeastHealth = 50;
    // The enemy dies below 50, not at zero: from 100, a hit of 50 is survived and one of 51 kills.
    if (health >= kLeastHealth) return;
    state = EntityState::Die;
    KavoManager::instance->SmokeFireCivil(Self());
    Die();
}

void EnemyEntity::Crashable(Vec3 /*velocity*/, bool /*isPlayerKill*/) {
    if (!IsDead()) Die();
}

void EnemyEntity::Die() {
    Self().Get<Collider>()->SetEnabled(false);
    Self().Get<EnmyDamage>()->Die();
    Run(LieDead());
}

Routine EnemyEntity::LieDead() {
    constexpr float kSecondsToDrop = 2.f;
    co_await Decay(kSecondsToDrop);
    Destroy(Self());
}

void EnmyDamage::OnTriggerEnter(Collider& other) {
    if (!IsHeroLimb(other) || dead) return;
    --power;
    Spawn(Blood, other.Self().Position(), other.Self().Rotation());
    Self().Get<Animator>()->SetBool("Hit", true);
}

void EnmyDamage::OnFrame() {
    Animator& animator = *Self().Get<Animator>();
    // Cleared once the hit animation is playing, so that one blow does not repeat it.
    if (animator.Current().tag == "Hit") animator.SetBool("Hit", false);
    // True again in every frame after the last blow; `_once` keeps the kill from being reported
    // more than once.
    if (power <= 0) Die();
}

void EnmyDamage::Die() {
    if (_once) return;
    dead = true;
    if (const Ref<MapMarker> mapMarker = Self().Get<MapMarker>()) mapMarker->SetActive(false);
    StopActing();
    Animator& animator = *Self().Get<Animator>();
    animator.SetBool("Hit", false);
    animator.SetBool("Die", true);
    _once = true;
    TaskCompelete::ReportKill(Self());
}

void EnmyDamage::StopActing() {
    // A fighter's mind does its own stopping; an enemy without one just has its walk disabled.
    if (const Ref<IFighter> mind = Self().Get<IFighter>()) {
        mind->Die();
    } else if (const Ref<PathMover> move = Self().Get<PathMover>()) {
        move->SetEnabled(false);
    }
}

void EnmyDamage::WebAttack() {
    webMask->SetActive(true);
    // A pending call would take the web off the corpse.
    CancelCall("disapearWeb");
    Die();
}

void EnmyDamage::disapearWeb() {
    webMask->SetActive(false);
}

}  // namespace game
