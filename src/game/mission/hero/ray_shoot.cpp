/*
 * Casts rays for the hero's aim and keeps one shared target and point for others to read. The
 * casts that take a flag pass through Stored, which overwrites both, while the plain GetHit leaves
 * them alone. GetStaticTarget and GetStaticPoint read the pair and cast first if the point is
 * zero.
 */
#include "game/mission/hero/ray_shoot.h"

#include "engine/render/camera.h"
#include "game/mission/hero/aiming.h"

namespace game {

using namespace engine;

namespace {

constexpr float kCrosshairReach = 300.f;  // metres

}  // namespace

void RayShoot::OnCreate() {
    // A second one removes only its own component and leaves the first as the instance.
    if (instance) return Destroy(Ref<Component>{*this});
    instance = *this;
}

RayShoot::Hit RayShoot::GetHit(bool /*storeTransform*/) {
    return Stored(aiming::UnderCrosshair(*camMain, *imgRec, kCrosshairReach));
}

RayShoot::Hit RayShoot::GetHit(float distance, bool /*storeTransform*/) {
    return Stored(GetHit(distance));
}

RayShoot::Hit RayShoot::GetHit(float distance) {
    const Object& camera = Camera::Main()->Self();
    return physics::CastRay({camera.Position(), camera.Forward()}, distance);
}

Ref<Object> RayShoot::GetHitObject(float distance) {
    return GetHit(distance).value_or(physics::Hit{}).object;
}

Vec3 RayShoot::GetHitPoint(float distance) {
    return GetHit(distance).value_or(physics::Hit{}).point;
}

Ref<Object> RayShoot::GetStaticTarget() {
    AimIfNothingIsStored();
    return _targetTransform;
}

Vec3 RayShoot::GetStaticPoint() {
    AimIfNothingIsStored();
    return *_targetPoint;
}

void RayShoot::AimIfNothingIsStored() {
    // The bool argument selects the crosshair cast, which stores; a float would select the one
    // that does not.
    if (*_targetPoint == kZero) GetHit(false);
}

// A miss empties the store: a web thrown at the sky would otherwise fly back to what the previous one struck.
RayShoot::Hit RayShoot::Stored(Hit hit) {
    SetStaticTarget(hit ? hit->object : Ref<Object>{});
    SetStaticPoint(hit ? hit->point : kZero);
    return hit;
}

}  // namespace game
