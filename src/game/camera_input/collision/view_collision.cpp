#include "game/camera_input/collision/view_collision.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/camera_input/collision/markers.h"
#include "game/camera_input/collision/transparency_manager.h"

namespace KavoGame::Character::CollisionSystem {

using namespace engine;
using CollisionClass = ViewCollision::CollisionClass;

namespace {

constexpr LayerMask kViewLayers = ViewCollision::kLayers;

}  // namespace

CollisionClass ViewCollision::GetCollisionClass(Collider& collider, Symbol ignoreTag, Symbol transparentTag) {
    const Object& object = collider.Self();
    const auto isTagged = [&](Symbol tag) { return !tag.IsEmpty() && object.Tag() == tag; };
    if (collider.IsTrigger()) return CollisionClass::Trigger;
    if (object.Get<IgnoreCollision>() || isTagged(ignoreTag)) return CollisionClass::Ignore;
    if (object.Get<TransparentCollision>() || isTagged(transparentTag)) return CollisionClass::IgnoreTransparent;
    return CollisionClass::Collision;
}

CollisionClass ViewCollision::GetCollisionClass(Collider& collider, const Config::Config& parameters) {
    return GetCollisionClass(collider, parameters.GetString("IgnoreCollisionTag"),
                             parameters.GetString("TransparentCollisionTag"));
}

void ViewCollision::UpdateTransparency(Collider& collider) {
    TransparencyManager::Instance().UpdateObject(collider.Self());
}

float ViewCollision::Allow(const physics::Hits& hits, float margin, float distance) const {
    float allowed = distance;
    for (const physics::Hit& hit : hits) {
        const CollisionClass kind = GetCollisionClass(*hit.collider, *config);
        if (kind == CollisionClass::Collision) allowed = std::min(allowed, hit.distance - margin);
        if (kind == CollisionClass::IgnoreTransparent) UpdateTransparency(*hit.collider);
    }
    return Clamp(allowed, config->GetFloat("MinDistance"), distance);
}

float SimpleCollision::Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) const {
    const float tolerance = config->GetFloat("RaycastTolerance");
    return Allow(physics::CastRayThrough({cameraTarget, -cameraDir}, tolerance + distance, kViewLayers), tolerance,
                 distance);
}

float SphericalCollision::Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) const {
    const float tolerance = config->GetFloat("SphereCastTolerance");
    const float radius = config->GetFloat("SphereCastRadius");
    const Ray ray{cameraTarget + cameraDir * radius, -cameraDir};
    const bool startsInside = std::ranges::any_of(
        physics::CollidersInSphere(ray.origin, radius),
        [&](Ref<Collider> each) { return GetCollisionClass(*each, *config) == CollisionClass::Collision; });
    return Allow(startsInside ? physics::CastRayThrough(ray, tolerance + distance - radius, kViewLayers)
                              : physics::CastSphereThrough(ray, radius, radius + distance, kViewLayers),
                 tolerance, distance);
}

float VolumetricCollision::Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) const {
    constexpr float offset = -0.5f;
    constexpr std::array<Vec3, maxRays> kSpread{kLeft, kForward, kRight, kBack};
    const float tolerance = config->GetFloat("RaycastTolerance");
    const float segments = config->GetFloat("ConeSegments");
    const Vec3 far = cameraTarget - cameraDir * distance;
    const Vec3 side = Cross(cameraDir, kUp);

    std::array<Ray, maxRays> rays;
    float length = tolerance;
    for (int i = 0; i < maxRays; ++i) {
        // Without the test, a cone of no segments would turn every ray into NaN.
        const Quat turn =
            segments > 0.f ? AroundAxis(cameraDir, static_cast<float>(i) / segments * 360.f) : kNoRotation;
        const Vec3 start = cameraTarget + turn * (side * coneRadius.x);
        const Vec3 end = far + turn * (side * coneRadius.y);
        rays[static_cast<std::size_t>(i)] = {start, end - start + kSpread[static_cast<std::size_t>(i)]};
        length = tolerance + Length(end - start);
    }
    physics::Hits hits;
    for (const Ray& ray : rays)
        std::ranges::move(physics::CastRayThrough(ray, length, kViewLayers), std::back_inserter(hits));
    std::ranges::sort(hits, {}, &physics::Hit::distance);
    return Allow(hits, tolerance - offset, distance);
}

float TargetCollision::CalculateTarget(Vec3 targetHead, Vec3 cameraTarget) const {
    const float radius = config->GetFloat("TargetSphereRadius");
    // The ray has the same length however far off the target is.
    for (const physics::Hit& hit :
         physics::CastRayThrough({targetHead, cameraTarget - targetHead}, radius + 1.f, kViewLayers)) {
        if (ViewCollision::GetCollisionClass(*hit.collider, *config) != CollisionClass::Collision) continue;
        return Clamp01((hit.distance - radius) / Distance(targetHead, cameraTarget));
    }
    return 1.f;
}

}  // namespace KavoGame::Character::CollisionSystem
