/*
 * Turns each AfterAttackEvent of the weapon into a line of points from the muzzle to the hit. The
 * line renderer is taken from the pool at the first shot, emptied once LifeTime has passed, and
 * returned when the component is disabled. A new shot overwrites the points of the one before.
 */
#include "game/npc_weapons/weapons/laser_tracer.h"

#include "engine/math/random.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/time.h"
#include "game/core/pool/pool_manager.h"
#include "game/npc_weapons/weapons/ranged_weapon.h"

namespace KavoGame::Weapon {

using namespace engine;
using GlobalComponent::PoolManager;

namespace {

constexpr float kLengthWithoutHit = 100.f;  // metres

/// The kinks are only drawn, so they leave the game's own random numbers alone.
PerRun<RandomStream> crackle;

}  // namespace

void LaserTracer::OnCreate() {
    currentRangedWeapon = Self().Get<RangedWeapon>();
    currentRangedWeapon->AfterAttackEvent.Add(*this, &LaserTracer::AttackEvent);
}

void LaserTracer::OnFrame() {
    if (currentLaser && time::Now() > lastLaserTime + LifeTime) currentLaser->points.clear();
}

void LaserTracer::OnDisable() {
    if (!currentLaser) return;
    currentLaser->points.clear();
    // The pool may already be gone.
    if (const auto pool = PoolManager::Instance()) pool->ReturnToPool(currentLaser);
    currentLaser = nullptr;
}

void LaserTracer::AttackEvent(Weapon&) {
    ShootLaser();
    lastLaserTime = time::Now();
}

void LaserTracer::ShootLaser() {
    if (!currentLaser) currentLaser = PoolManager::Instance()->GetFromPool<LineRenderer>(LaserPrefab);
    if (!currentLaser) return;

    const Object& muzzle = *currentRangedWeapon->Muzzle;
    const Vec3 hit = currentRangedWeapon->LastHitPosition;
    const Ray beam{muzzle.Position(), currentRangedWeapon->LastHitDirectionVector};
    // A hit position of exactly zero stands for no hit.
    const float length = hit == kZero ? kLengthWithoutHit : Distance(beam.origin, hit);

    std::vector<Vec3>& points = currentLaser->points;
    points.assign(1, beam.origin);
    // At a SegmentLength of 5, a beam of 12 m gets kinks at 5 and 10 and its end at 12; one of 10
    // m has a single kink at 5, as its end is added below.
    for (int kink = 1; kink < length / SegmentLength; ++kink) {
        const float right = crackle->Range(-LaserScatter, LaserScatter);
        const float up = crackle->Range(-LaserScatter, LaserScatter);
        points.push_back(beam.At(kink * SegmentLength) + muzzle.Right() * right + muzzle.Up() * up);
    }
    points.push_back(beam.At(length));
}

}  // namespace KavoGame::Weapon
