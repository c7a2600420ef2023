/*
 * Covers the missile stock that a vehicle fires from and the missiles themselves. A press of the
 * fire button either starts the `Fire` routine, which takes one from the stock and calls the
 * vehicle's own `Launch`, or deals with the empty stock. The launched missile comes from the pool,
 * gets its push when it is enabled, and bursts at its first trigger contact.
 */
#include "game/mission/armour/missiles.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "game/ads_telemetry/ads/ads_manager.h"
#include "game/mission/damage/entity.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/save/manager.h"
#include "game/mission/spawning/kavo_pool_manager.h"
#include "game/mission/spawning/kavo_sound_manager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFlightSeconds = 3.f;
constexpr float kImpactSeconds = 1.f;
constexpr int kBlastDamage = 1000;

}  // namespace

// With no missile left, `std::exchange` reads the flag and sets it in one go: the first press
// finds false and opens the offer, later presses find true and show the message.
void MissileCarrier::ButtonFireMissile() {
    if (!canFire) return;
    if (currentMissile > 0) {
        Run(Fire());
    } else if (std::exchange(isFirstShow, true)) {
        Manager::instance->ShowMessage(emptyMessage);
    } else {
        OpenWatchVideo();
    }
}

Routine MissileCarrier::Fire() {
    // Firing is blocked before the wait and allowed after it, so shots cannot overlap. A
    // `fireRate` of 2 gives a wait of 0.5 seconds.
    SetReady(false);
    SetStock(currentMissile - 1);
    Launch();
    co_await Seconds(1.f / fireRate);
    SetReady(true);
}

void MissileCarrier::ButtonWatchVideoMissile() {
    AdsManager::instance->ShowReward({*this, &MissileCarrier::Refill}, placement);
}

void MissileCarrier::Refill() {
    SetStock(maxMissile);
    // A refill also counts as having seen the offer, so running out again brings the message.
    isFirstShow = true;
    time::SetScale(1.f);
    popupVideoMissileHeli->SetActive(false);
}

void MissileCarrier::OpenWatchVideo() {
    popupVideoMissileHeli->SetActive(true);
    time::SetScale(0.f);
}

void MissileCarrier::CloseWatchVideo() {
    popupVideoMissileHeli->SetActive(false);
    time::SetScale(1.f);
}

void MissileCarrier::SetStock(int missiles) {
    currentMissile = missiles;
    textMissileHeli->SetValue(fmt::format("{}/{}", currentMissile, maxMissile));
}

void BulletHelicopter::OnEnable() {
    // The timer is its own routine, and so ends when it bursts.
    if (!m_Rigidbody) m_Rigidbody = Self().Get<Body>();
    Run(kavoPoolManager::Instance()->DestroyObj(Self(), kFlightSeconds));
    // A pooled missile can still carry the speed of its last flight, which would add to the new
    // impulse.
    m_Rigidbody->SetVelocity(kZero);
    m_Rigidbody->AddForce(Self().Forward() * forceAdd, Push::Impulse);
}

void BulletHelicopter::OnTriggerEnter(Collider&) {
    const Vec3 place = Self().Position();
    kavoPoolManager& pool = *kavoPoolManager::Instance();
    pool.DestroyObject(pool.InitObject(impactParticle, place), kImpactSeconds);

    // Reach is measured from the point of the burst, and colliders without an `Entity` are passed
    // over.
    for (const Ref<Collider>& reached :
         physics::CollidersInSphere(place, radius, PlayerController::instance->layerObjectSlam)) {
        if (const Ref<Entity> entity = reached->Self().Get<Entity>()) entity->Damaged(kBlastDamage, false);
    }
    kavoSoundManager::instance->PlayClip("Slamming");
    // Switched off and not destroyed, so that the pool can hand it out again.
    Self().SetActive(false);
}

}  // namespace game
