/*
 * Takes each thing it places from the mission pool, and books the return of the short-lived ones
 * in the same step. A car explosion chains a blast, a thrown wreck and a money drop, which may
 * bring a health box. Smoke has no set life: it follows its target each frame and deactivates
 * itself when that is gone.
 */
#include "game/mission/spawning/kavo_manager.h"

#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/body.h"
#include "engine/scene/scene.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/hud/marker.h"
#include "game/mission/level/level_manager.h"
#include "game/mission/pieces/drops.h"
#include "game/mission/save/manager.h"
#include "game/mission/spawning/ai_contoller.h"
#include "game/mission/spawning/kavo_pool_manager.h"

namespace game {
namespace {

using namespace engine;

// Metres
constexpr float kBitCoinScatter = 200.f;
constexpr float kPoliceScatter = 80.f;
constexpr float kGroundSearch = 200.f;
constexpr Vec3 kHealthBoxOffset{1.f, 0.f, 1.f};
constexpr Vec3 kCarMoneyOffset{0.f, -0.6f, 0.f};
constexpr Vec3 kSmokeOffset{0.f, 0.8f, 0.f};

// Seconds
constexpr float kDropLife = 25.f;
constexpr float kExplosionLife = 5.f;
constexpr float kWreckLife = 18.f;
constexpr float kSkeletonLife = 6.f;

constexpr Vec3 kWreckSpin{50.f};  // rad/s
constexpr int kLeastWreckLift = 5;
constexpr int kMostWreckLift = 14;  // N s

Object& Take(const Template& kind, Vec3 position, Quat rotation = kNoRotation) {
    return kavoPoolManager::Instance()->InitObject(kind, position, rotation);
}

Object& TakeFor(float seconds, const Template& kind, Vec3 position, Quat rotation = kNoRotation) {
    Object& taken = Take(kind, position, rotation);
    kavoPoolManager::Instance()->DestroyObject(taken, seconds);
    return taken;
}

std::optional<Vec3> GroundAroundHero(float scatter) {
    return navigation::Nearest(PlayerController::instance->position + Random().InSphere() * scatter, kGroundSearch);
}

}  // namespace

void KavoManager::OnCreate() {
    if (!instance) instance = this;
}

void KavoManager::OnStart() {
    if (LevelManager::IsFreeMode()) {
        // These are attempts: where no ground is found the coin is skipped, so play may begin with
        // fewer.
        for (int i = 0; i < maxBitCoin; ++i) CreateBitCoin();
    }
    Manager::instance->lastTimePlayInGame = time::Now();
}

void KavoManager::CreateBitCoin() {
    const std::optional<Vec3> spot = GroundAroundHero(kBitCoinScatter);
    if (!spot || curBitCoin >= maxBitCoin) return;
    ++curBitCoin;
    Take(bitCoin, *spot);
}

void KavoManager::InitHumanPolice() {
    const std::optional<Vec3> spot = GroundAroundHero(kPoliceScatter);
    if (!spot) return;
    Object& officer = Take(humanPolice, *spot);
    officer.SetName(humanPolice.Name());
    officer.Add<MarkerElement>();
    // Counted without a look at the cap: at 8 of 8 this makes 9, and CreateAI adds nobody until
    // the count is down to 7.
    ++AIContoller::manager->currentHumans;
}

void KavoManager::DollarMoney(Vec3 pos, int amount) {
    // A reused object keeps its last amount, so it is set on each drop.
    TakeFor(kDropLife, dollarMoney, pos).Get<game::DollarMoney>()->amount = amount;
    // The draw gives 1 to 99, so a rate of 30 hits in 30 of 99 drops, 0 in none and 99 in all.
    if (setting.rateHealthBox >= Random().Range(1, 100)) TakeFor(kDropLife, healthBox, pos + kHealthBoxOffset);
}

void KavoManager::CarExplosion(Vec3 pos, Quat rot, int indexTrash) {
    TakeFor(kExplosionLife, explosionCar, pos);
    ThrowWreck(trashCar.at(static_cast<std::size_t>(indexTrash)), pos, rot);
    DollarMoney(pos + kCarMoneyOffset, setting.moneyCar);
}

void KavoManager::ThrowWreck(const Template& kind, Vec3 from, Quat rotation) const {
    Body& wreck = *TakeFor(kWreckLife, kind, from + kUp, rotation).Get<Body>();
    // A reused wreck may still have the motion of its last throw, which would add to this one.
    wreck.SetVelocity(kZero);
    wreck.SetAngularVelocity(kWreckSpin);
    const Vec3 toHero = Normalized(PlayerController::instance->position - from);
    const auto lift = static_cast<float>(Random().Range(kLeastWreckLift, kMostWreckLift + 1));
    // Only the level part aims at the hero; the lift replaces the height. With ahihih at 10, a
    // direction of (0.6, 0, 0.8) and a lift of 7, the impulse is (6, 7, 8).
    wreck.AddForce(WithY(toHero * ahihih, lift), Push::Impulse);
}

void KavoManager::SmokeFireCar(Object& target, int indexCar) {
    Object& smoke = Take(smokeFireCar, target.Position());
    smoke.SetLocalScale(scaleSmokeCar.at(static_cast<std::size_t>(indexCar)));
    smoke.Get<SmokeCar>()->parent = target;
}

void KavoManager::SmokeFireCivil(Object& target) {
    Take(smokeFireCivil, target.Position(), smokeFireCivil.Prototype().Rotation()).Get<SmokeCar>()->parent = target;
}

void KavoManager::SkeletonQuarvish(Vec3 position) {
    TakeFor(kSkeletonLife, skeletonQuarvish, position, skeletonQuarvish.Prototype().Rotation());
}

void SmokeCar::OnFrame() {
    // A target that went back to the pool still exists but is inactive, so both tests are needed.
    if (parent && parent->IsActive()) {
        // The offset is in world axes, so the smoke stays above a car that lies on its roof.
        Self().SetPositionAndRotation(parent->Position() + kSmokeOffset, parent->Rotation());
    } else {
        Self().SetActive(false);
    }
}

}  // namespace game
