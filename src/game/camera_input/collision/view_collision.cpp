/*
 * Casts rays or a sphere from the look-at point against the viewing direction and turns the hits
 * into a permitted camera distance. The distance tests differ only in the shape they cast and the
 * margin they keep; each ends in the shared step that sorts hits into solid, see-through and
 * ignored ones. That step also reports the see-through ones to the transparency manager, so a
 * query has a visible side effect. The target test stands apart: it measures from the head towards
 * the look-at point, returns a share instead of a distance, and fades nothing.
 */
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

// The order decides when several apply: a trigger never blocks or fades, even with a marker on it,
// and ignoring wins over fading. An empty tag matches nothing, so a set that lacks the tag
// parameter leaves the choice to the marker components.
CollisionClass ViewCollision::GetCollisionClass(Collider& collider, Symbol ignoreTag, Symbol transparentTag) {
    const Object& object = collider.Self();
    const auto isTagged = [&](Symbol tag) { return !tag.IsEmpty() && object.Tag() == tag; };
    if (collider.IsTrigger()) return CollisionClass::Trigger;
    if (object.Get<IgnoreCollision>() || isTagged(ignoreTag)) return CollisionClass::Ignore;
    if (object.Get<TransparentCollision>() || isTagged(transparentTag)) return CollisionClass::IgnoreTransparent;
    return CollisionClass::Collision;
}

// The tags come from the stored current set, not from blended values, so they switch at once with
// the mode.
CollisionClass ViewCollision::GetCollisionClass(Collider& collider, const Config::Config& parameters) {
    return GetCollisionClass(collider, parameters.GetString("IgnoreCollisionTag"),
                             parameters.GetString("TransparentCollisionTag"));
}

// Has to be repeated while the object is in the way: each call restarts the manager's timer, and
// the object starts to fade back once the calls stop for longer than 0.1 seconds.
void ViewCollision::UpdateTransparency(Collider& collider) {
    TransparencyManager::Instance().UpdateObject(collider.Self());
}

float ViewCollision::Allow(const physics::Hits& hits, float margin, float distance) const {
    float allowed = distance;
    for (const physics::Hit& hit : hits) {
        // The loop does not stop at the first solid hit, since see-through objects further back
        // must be reported too.
        const CollisionClass kind = GetCollisionClass(*hit.collider, *config);
        if (kind == CollisionClass::Collision) allowed = std::min(allowed, hit.distance - margin);
        if (kind == CollisionClass::IgnoreTransparent) UpdateTransparency(*hit.collider);
    }
    // A wall at 2.5 with a margin of 0.1 allows 2.4 of a wanted 4. A hit closer than the margin
    // gives a negative value, which `MinDistance` lifts again.
    return Clamp(allowed, config->GetFloat("MinDistance"), distance);
}

float SimpleCollision::Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) const {
    const float tolerance = config->GetFloat("RaycastTolerance");
    ray = {cameraTarget, -cameraDir};
    // The ray reaches past the wanted distance by the tolerance, so a wall just behind the camera
    // still counts: with distance 4 and tolerance 0.2, a wall at 4.1 allows 3.9.
    hits = physics::CastRayThrough(ray, tolerance + distance, kViewLayers);
    std::ranges::sort(hits, rayHitComparer);
    return Allow(hits, tolerance, distance);
}

float SphericalCollision::Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) const {
    const float tolerance = config->GetFloat("SphereCastTolerance");
    const float radius = config->GetFloat("SphereCastRadius");
    // The sphere starts one radius in front of the target, and its cast is longer by the same
    // radius. With radius 0.3 and distance 4, its centre travels 4.3 and ends 4 behind the target.
    ray = {cameraTarget + cameraDir * radius, -cameraDir};
    // Only solid colliders switch to the ray; a trigger or a see-through object around the start
    // does not.
    const bool startsInside = std::ranges::any_of(
        physics::CollidersInSphere(ray.origin, radius),
        [&](Ref<Collider> each) { return GetCollisionClass(*each, *config) == CollisionClass::Collision; });
    hits = startsInside ? physics::CastRayThrough(ray, tolerance + (distance - radius), kViewLayers)
                        : physics::CastSphereThrough(ray, radius, radius + distance, kViewLayers);
    std::ranges::sort(hits, rayHitComparer);
    return Allow(hits, tolerance, distance);
}

VolumetricCollision::VolumetricCollision(Ref<Config::Config> parameters) : ViewCollision(parameters) {
    constexpr std::size_t kUsualHits = 16;
    hits.reserve(kUsualHits);
}

float VolumetricCollision::Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) const {
    constexpr std::array<Vec3, maxRays> kSpread{kLeft, kForward, kRight, kBack};
    const float tolerance = config->GetFloat("RaycastTolerance");
    const float segments = config->GetFloat("ConeSegments");
    const Vec3 far = cameraTarget - cameraDir * distance;
    const Vec3 side = Cross(cameraDir, kUp);

    float length = tolerance;
    for (int i = 0; i < maxRays; ++i) {
        // Each ray is turned around the viewing axis by its share of a circle: with `ConeSegments`
        // at 4, the turns are 0, 90, 180 and 270 degrees.
        const Quat turn = AroundAxis(cameraDir, static_cast<float>(i) / segments * 360.f);
        const Vec3 start = cameraTarget + turn * (side * coneRadius.x);
        const Vec3 end = far + turn * (side * coneRadius.y);
        rays[static_cast<std::size_t>(i)] = {start, end - start + kSpread[static_cast<std::size_t>(i)]};
        length = tolerance + Length(end - start);
    }
    // The rays append to one list, so hits of the previous query would otherwise still limit this
    // one.
    hits.clear();
    for (const Ray& each : rays)
        std::ranges::move(physics::CastRayThrough(each, length, kViewLayers), std::back_inserter(hits));
    std::ranges::sort(hits, rayHitComparer);
    // `offset` is negative, so subtracting it widens the margin: a tolerance of 0.1 becomes 0.6.
    return Allow(hits, tolerance - offset, distance);
}

float TargetCollision::CalculateTarget(Vec3 targetHead, Vec3 cameraTarget) const {
    const float radius = config->GetFloat("TargetSphereRadius");
    const Vec3 toTarget = cameraTarget - targetHead;
    const Vec3 along = toTarget == kZero ? kZero : Normalized(toTarget);
    // The ray has the same length however far off the target is.
    ray = {targetHead, along};
    hits = physics::CastRayThrough(ray, radius + Length(along), kViewLayers);
    std::ranges::sort(hits, rayHitComparer);
    // The first solid hit ends the loop, so the sort above is what makes it the nearest one.
    for (const physics::Hit& hit : hits) {
        if (ViewCollision::GetCollisionClass(*hit.collider, *config) != CollisionClass::Collision) continue;
        // With the target 0.8 from the head, a radius of 0.2 and a wall at 0.6, the share is 0.4 /
        // 0.8 = 0.5. A wall well beyond the target gives more than 1 and is clamped to the full
        // way.
        return Clamp01((hit.distance - radius) / Distance(targetHead, cameraTarget));
    }
    return 1.f;
}

}  // namespace KavoGame::Character::CollisionSystem
