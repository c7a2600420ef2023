/*
 * Finds what lies under the crosshair, where a shot ends and which way the hero faces, with both
 * casts limited to the same shooting layers.
 */
#include "game/mission/hero/aiming.h"

#include "engine/render/camera.h"
#include "game/character/aiming/target_manager.h"

namespace game::aiming {

using namespace engine;

namespace {

constexpr float kOvershoot = 100.f;  // times the way to the target

LayerMask ShootingLayers() {
    return KavoGame::Character::CharacterController::TargetManager::Instance()->ShootingLayerMask;
}

}  // namespace

std::optional<physics::Hit> UnderCrosshair(const Camera& camera, const Object& crosshair, float range) {
    return physics::CastRay(camera.RayThroughScreen(Vec2{crosshair.Position()}), range, ShootingLayers());
}

Vec3 EndOfShot(const Object& hero, Vec3 muzzle, Vec3 target, float shortBy) {
    const Vec3 way = target - muzzle;
    const auto hit = physics::CastRay({muzzle, way}, kInfinity, ShootingLayers());
    // The way keeps its full length, so a miss scales with the distance: a target 5 m from the
    // muzzle puts the end 500 m from the hero's position.
    return hit ? hit->point - Normalized(way) * shortBy : hero.Position() + way * kOvershoot;
}

void FaceTheView(Object& hero) {
    const Vec3 own = EulerAngles(hero.Rotation());
    hero.SetRotation(Euler(own.x, EulerAngles(Camera::Main()->Self().Rotation()).y, own.z));
}

}  // namespace game::aiming
