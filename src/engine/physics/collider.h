#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/per_run.h"
#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class Body;
struct MeshData;

namespace detail {
class MeshGeometry;
struct Proxy;
struct Shape;
}  // namespace detail

/// How a collider's surface rubs against another.
struct Surface {
    /// How the frictions of two surfaces make one. Where the two rules differ, the later in this list holds.
    enum class Combine : std::uint8_t { Average, Highest, Lowest };

    float friction = 0.6f;
    Combine combine = Combine::Average;

    bool operator==(const Surface&) const = default;
};

inline constexpr Surface kFrictionless{0.f, Surface::Combine::Lowest};
inline constexpr Surface kGrippy{1.f, Surface::Combine::Highest};

/// A volume that follows its object and is on that object's layer. It is part of the nearest body at or above the
/// object; without one it is immovable, though its object may be moved. Sizes are in the object's own space, and one
/// that is not finite is refused with a logged error.
///
/// A trigger stops nothing and reports what overlaps it, apart from its own body. Each side of such an overlap is told
/// on its collider's object and, if that collider is solid, on its body's too. One that is switched off sends no exit.
class Collider : public Component {
public:
    static constexpr Order kOrder = Order::Engine;

    bool IsTrigger() const { return trigger; }
    Collider& SetTrigger(bool value);
    engine::Surface Surface() const { return surface; }
    Collider& SetSurface(engine::Surface value);

    /// The body that this is part of, if any.
    Ref<Body> AttachedBody() const;
    /// Where the object is now, whether or not the collider is switched on.
    Bounds WorldBounds() const;

protected:
    Collider() = default;

    /// Sets one of the measures of the shape.
    void Resize(float& measure, float value);
    void Resize(Vec3& measure, Vec3 value);
    void NoteChange();

private:
    friend class Body;
    friend class CharacterCapsule;
    friend struct detail::Proxy;

    /// The volume in the world, were the object at `pose`.
    virtual detail::Shape ShapeAt(const Pose& pose) const = 0;

    void OnEnable() final;
    void OnDisable() final;
    void OnMoved() final;
    void OnReparented() final { NoteChange(); }
    void OnLayerChanged() final { NoteChange(); }

    detail::Proxy* proxy = nullptr;  // while it runs
    engine::Surface surface;
    bool trigger = false;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 boxSize = kOne, Vec3 boxCenter = kZero) : size(boxSize), center(boxCenter) {}

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Resize(size, value); }
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Resize(center, value); }

private:
    detail::Shape ShapeAt(const Pose& pose) const override;

    Vec3 size;
    Vec3 center;
};

/// Stays round: it grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float sphereRadius = 0.5f, Vec3 sphereCenter = kZero)
        : radius(sphereRadius), center(sphereCenter) {}

    float Radius() const { return radius; }
    void SetRadius(float value) { Resize(radius, value); }
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Resize(center, value); }

private:
    detail::Shape ShapeAt(const Pose& pose) const override;

    float radius;
    Vec3 center;
};

class CapsuleCollider : public Collider {
public:
    /// `capsuleAxis` is the direction, in the object's space, in which it is long.
    explicit CapsuleCollider(float capsuleRadius = 0.5f, float capsuleHeight = 2.f, Vec3 capsuleCenter = kZero,
                             Vec3 capsuleAxis = kUp)
        : radius(capsuleRadius), height(capsuleHeight), center(capsuleCenter), axis(Normalized(capsuleAxis)) {}

    float Radius() const { return radius; }
    void SetRadius(float value) { Resize(radius, value); }
    /// From tip to tip. At less than two radii it is a sphere.
    float Height() const { return height; }
    void SetHeight(float value) { Resize(height, value); }
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Resize(center, value); }

private:
    detail::Shape ShapeAt(const Pose& pose) const final;

    float radius;
    float height;
    Vec3 center;
    Vec3 axis;
};

/// The triangles of a mesh, which are a skin without an inside, or the convex hull of its vertices. Only a hull can be
/// pushed around by a body. Boxes are cheaper than either, and smoother to slide over.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(Asset<const MeshData> meshData, bool isConvex = false);
    ~MeshCollider() override;

    const MeshData& Data() const { return *mesh; }
    void SetConvex(bool value);

private:
    detail::Shape ShapeAt(const Pose& pose) const override;

    Asset<const MeshData> mesh;
    bool convex;
    mutable std::unique_ptr<detail::MeshGeometry> geometry;  // made on first use, and again for a new scale
};

}  // namespace engine
