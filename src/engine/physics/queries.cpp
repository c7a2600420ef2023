/*
 * Answers casts and overlap questions against the simulation's proxies. The four casts share one
 * template, which checks the input, walks the path and hands each impact to a callback that keeps
 * either the nearest or all of them; a ray is a cast of radius 0. Each query synchronizes the
 * simulation before it visits anything. Proxy pointers are used only within the call, and results
 * leave as hits or collider references.
 */
#include "engine/physics/queries.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/internal/simulation.h"
#include "engine/scene/object.h"

namespace engine::physics {
namespace {

using detail::Impact;
using detail::Proxy;
using detail::Shape;
using detail::Simulation;

constexpr float kLongestCast = 100'000.f;  // m

/// Outlives every run, as a list of results may.
std::pmr::memory_resource* ResultMemory() {
    static std::pmr::unsynchronized_pool_resource pool;
    return &pool;
}

struct Found {
    const Proxy* proxy = nullptr;
    Impact impact;

    bool operator<(const Found& other) const {
        // The serial breaks ties, so the answer does not depend on the order of the visit: of two
        // colliders at 5 m with serials 3 and 7, 3 comes first.
        return std::pair{impact.distance, proxy->serial} < std::pair{other.impact.distance, other.proxy->serial};
    }
    Hit ToHit() const {
        return {proxy->collider, proxy->collider->Self(), impact.gap.point, impact.gap.normal, impact.distance};
    }
};

// Takes one sum because an infinity or a NaN in any term leaves the sum not finite, even when
// opposite infinities meet.
bool IsWellPosed(Vec3 sumOfInputs) {
    if (!IsFinite(sumOfInputs)) log::Error("Refused a physics query that is not finite");
    return IsFinite(sumOfInputs);
}

std::optional<Impact> SweepFromOutside(const Shape& sphere, Vec3 direction, float length, const Shape& target) {
    const std::optional<Impact> impact = detail::Sweep(sphere, direction, length, target);
    // The overlap is tested only after an impact was found, at the sphere's starting place.
    return impact && detail::Overlap(sphere, target) ? std::nullopt : impact;
}

/// Calls `take(found, length)` for each collider on the way. It may shorten `length`.
template <class Take>
void Cast(const Ray& ray, float radius, float length, LayerMask mask, Take take) {
    if (!IsWellPosed(ray.origin + ray.direction + radius)) return;
    const Vec3 direction = Normalized(ray.direction);
    // Written with a negation so that a length that is NaN also ends here.
    if (direction == kZero || !(length >= 0.f)) return;
    // An infinite length becomes a finite one before it reaches the sweep.
    length = std::min(length, kLongestCast);
    radius = std::max(radius, 0.f);

    const Shape sphere = Shape::Sphere(ray.origin, radius);
    Simulation::Get().Synchronize().VisitPath(ray.origin, direction, Vec3{radius}, length, [&](const Proxy& proxy) {
        if (!mask.Contains(proxy.layer)) return;
        // The lambda holds `length` by reference: once `take` has cut it to 12 m, the colliders
        // visited later are tested over 12 m only.
        const std::optional<Impact> impact = radius > 0.f ? SweepFromOutside(sphere, direction, length, proxy.shape)
                                                          : detail::Pierce(ray.origin, direction, length, proxy.shape);
        if (impact) take(Found{&proxy, *impact}, length);
    });
}

}  // namespace

std::optional<Hit> CastRay(const Ray& ray, float length, LayerMask mask) {
    return CastSphere(ray, 0.f, length, mask);
}

std::optional<Hit> CastSphere(const Ray& ray, float radius, float length, LayerMask mask) {
    Found nearest;
    Cast(ray, radius, length, mask, [&](const Found& found, float& remaining) {
        if (!nearest.proxy || found < nearest) nearest = found;
        // Taken from `nearest` and not from `found`, so a farther hit cannot lengthen the path
        // again.
        remaining = nearest.impact.distance;
    });
    return nearest.proxy ? std::optional{nearest.ToHit()} : std::nullopt;
}

Hits CastRayThrough(const Ray& ray, float length, LayerMask mask) {
    return CastSphereThrough(ray, 0.f, length, mask);
}

Hits CastSphereThrough(const Ray& ray, float radius, float length, LayerMask mask) {
    std::pmr::vector<Found> all{ResultMemory()};
    // Leaves the length alone, since colliders behind the first hit count too.
    Cast(ray, radius, length, mask, [&](const Found& found, float&) { all.push_back(found); });
    std::sort(all.begin(), all.end());
    Hits hits{ResultMemory()};
    hits.reserve(all.size());
    for (const Found& found : all) hits.push_back(found.ToHit());
    return hits;
}

Colliders CollidersInSphere(Vec3 center, float radius, LayerMask mask) {
    Colliders colliders{ResultMemory()};
    // The cap comes before the check, so an infinite radius is allowed here, while a NaN passes
    // through `min` and is refused.
    if (!IsWellPosed(center + std::min(radius, kLongestCast)) || radius < 0.f) return colliders;

    const Shape sphere = Shape::Sphere(center, std::min(radius, kLongestCast));
    std::pmr::vector<const Proxy*> all{ResultMemory()};
    Simulation::Get().Synchronize().VisitRegion(sphere.WorldBounds(), [&](const Proxy& proxy) {
        if (mask.Contains(proxy.layer) && detail::Overlap(sphere, proxy.shape)) all.push_back(&proxy);
    });
    std::ranges::sort(all, {}, &Proxy::serial);
    colliders.reserve(all.size());
    for (const Proxy* proxy : all) colliders.emplace_back(proxy->collider);
    return colliders;
}

}  // namespace engine::physics
