#pragma once

#include "engine/physics/queries.h"
#include "game/camera_input/config/config.h"

namespace KavoGame::Character::CollisionSystem {

/// A way to find how far behind its target the camera can stand.
class ViewCollision {
public:
    enum class CollisionClass { Collision, Trigger, Ignore, IgnoreTransparent };

    /// What the camera's rays look at: also the shapes that only they see, such as a tree's crown, which shots and
    /// walkers pass through. Without them, the camera would stand inside a crown without fading it.
    static constexpr engine::LayerMask kLayers =
        engine::physics::kCastLayers | engine::LayerMask::Of({engine::layers::kCameraOnly});

    /// Nearest first.
    struct RayHitComparer {
        bool operator()(const engine::physics::Hit& a, const engine::physics::Hit& b) const {
            return a.distance < b.distance;
        }
    };

    explicit ViewCollision(engine::Ref<Config::Config> parameters) : config(parameters) {}
    virtual ~ViewCollision() = default;

    /// At most `distance`, against the viewing direction `cameraDir`. It fades the see-through objects that it meets.
    virtual float Process(engine::Vec3 cameraTarget, engine::Vec3 cameraDir, float distance) const = 0;

    static CollisionClass GetCollisionClass(engine::Collider& collider, engine::Symbol ignoreTag,
                                            engine::Symbol transparentTag);
    /// With the tags of a parameter set.
    static CollisionClass GetCollisionClass(engine::Collider& collider, const Config::Config& parameters);
    static void UpdateTransparency(engine::Collider& collider);

protected:
    /// The room up to `margin` before the first solid hit. What is see-through fades, also behind that hit.
    float Allow(const engine::physics::Hits& hits, float margin, float distance) const;

    engine::Ref<Config::Config> config;
};

// Each test keeps the scratch data of its last query.

/// One ray.
class SimpleCollision final : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(engine::Vec3 cameraTarget, engine::Vec3 cameraDir, float distance) const override;

private:
    mutable engine::Ray ray;
    mutable engine::physics::Hits hits;
    RayHitComparer rayHitComparer;
};

/// A sphere, or a ray where the sphere would start inside something.
class SphericalCollision final : public ViewCollision {
public:
    using ViewCollision::ViewCollision;
    float Process(engine::Vec3 cameraTarget, engine::Vec3 cameraDir, float distance) const override;

private:
    mutable engine::Ray ray;
    mutable engine::physics::Hits hits;
    RayHitComparer rayHitComparer;
};

/// Four rays that fan out from the target.
class VolumetricCollision final : public ViewCollision {
public:
    static constexpr float offset = -0.5f;  // metres more off each solid hit
    static constexpr int maxRays = 4;

    explicit VolumetricCollision(engine::Ref<Config::Config> parameters);
    float Process(engine::Vec3 cameraTarget, engine::Vec3 cameraDir, float distance) const override;

private:
    mutable engine::physics::Hits hits;
    mutable std::array<engine::Ray, maxRays> rays;
    RayHitComparer rayHitComparer;
    /// Where the rays start around the target, and end around the camera. Nothing widens it.
    engine::Vec2 coneRadius;
};

/// Keeps the point that the camera looks at, which lies beside the head, on the head's side of a wall.
class TargetCollision {
public:
    explicit TargetCollision(engine::Ref<Config::Config> parameters) : config(parameters) {}

    /// The share of the way from the head to the target that is free, in 0..1.
    float CalculateTarget(engine::Vec3 targetHead, engine::Vec3 cameraTarget) const;

private:
    mutable engine::Ray ray;
    mutable engine::physics::Hits hits;
    ViewCollision::RayHitComparer rayHitComparer;
    engine::Ref<Config::Config> config;
};

}  // namespace KavoGame::Character::CollisionSystem
