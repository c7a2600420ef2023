#pragma once

#include <memory_resource>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

// Queries see every write to a pose that came before them, and triggers as well as solid colliders. A direction need
// not have length 1, and a length may be infinite. A cast never reports a collider that it starts inside; with a zero
// direction or a negative length it hits nothing.
namespace engine::physics {

struct Hit {
    Ref<Collider> collider;
    /// The collider's own object.
    Ref<Object> object;
    /// On the collider's surface.
    Vec3 point;
    Vec3 normal;
    /// How far the ray or the sphere's centre came.
    float distance = 0.f;
};

/// Lists of results draw on a pool, so that asking every frame allocates nothing.
using Hits = std::pmr::vector<Hit>;
using Colliders = std::pmr::vector<Ref<Collider>>;

/// What a cast looks at unless it is given a mask.
inline constexpr LayerMask kCastLayers =
    ~LayerMask::Of({layers::kIgnoredByRays, layers::kCameraOnly, layers::kBoundary});

/// The nearest hit.
std::optional<Hit> CastRay(const Ray& ray, float length = kInfinity, LayerMask mask = kCastLayers);
std::optional<Hit> CastSphere(const Ray& ray, float radius, float length = kInfinity, LayerMask mask = kCastLayers);

/// One hit for each collider on the way, the nearest first.
Hits CastRayThrough(const Ray& ray, float length = kInfinity, LayerMask mask = kCastLayers);
Hits CastSphereThrough(const Ray& ray, float radius, float length = kInfinity, LayerMask mask = kCastLayers);

/// The colliders that reach into a sphere, in the order in which they were switched on.
Colliders CollidersInSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All());

}  // namespace engine::physics
