/*
 * Works out how much of the way from the head to the look-at point is free, and how far behind
 * that point the camera can stand. The target test comes first, because its share fixes the point
 * from which the selected algorithm then measures. The tests are built on creation over one shared
 * config component and read their parameters from it at each query, so a mode change reaches them
 * without rebuilding.
 */
#include "game/camera_input/collision/camera_collision.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/config/default_configs.h"

namespace KavoGame::Character::CollisionSystem {

using namespace engine;

void CameraCollision::OnCreate() {
    instance = *this;
    Enabled = true;
    engineCamera = CameraManager::Instance().EngineCamera;
    config = Self().Get<Config::CollisionConfig>();
    // The tests start out with a null config, so the lookup above has to come before these
    // assignments and they before the first query.
    targetCollision = TargetCollision{config};
    simpleCollision = SimpleCollision{config};
    volumetricCollision = VolumetricCollision{config};
    sphericalCollision = SphericalCollision{config};
}

void CameraCollision::OnStart() {
    // Read once at the start, so a later mode change does not move the near plane from here.
    engineCamera->nearClip = config->GetFloat("NearClipPlane");
}

CameraCollision::Room CameraCollision::ProcessCollision(Vec3 cameraTarget, Vec3 targetHead, Vec3 dir,
                                                        float distance) const {
    if (!Enabled) return {1.f, distance};

    const float share = targetCollision.CalculateTarget(targetHead, cameraTarget);
    const ViewCollision* const algorithm = GetCollisionAlgorithm(config->GetSelection("CollisionAlgorithm"));
    if (!algorithm) {
        log::Warning("collision algo missing..");
        // The target's share still holds without an algorithm; only the distance goes back
        // unshortened.
        return {share, distance};
    }
    // With a share of 0.5, the distance is measured from halfway between head and target, not from
    // the target itself.
    return {share, algorithm->Process(Lerp(targetHead, cameraTarget, share), dir, distance)};
}

// Names must match exactly. The pointer leads to a member, so it is valid only as long as this
// component.
const ViewCollision* CameraCollision::GetCollisionAlgorithm(std::string_view algorithm) const {
    if (algorithm == "Simple") return &simpleCollision;
    if (algorithm == "Spherical") return &sphericalCollision;
    if (algorithm == "Volumetric") return &volumetricCollision;
    return nullptr;
}

ViewCollision::CollisionClass CameraCollision::GetCollisionClass(Collider& collider) const {
    return ViewCollision::GetCollisionClass(collider, *config);
}

}  // namespace KavoGame::Character::CollisionSystem
