#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/geometry.h"

class btBvhTriangleMeshShape;
class btConvexShape;
class btTriangleMesh;

namespace engine {
struct MeshData;
}

namespace engine::detail {

/// What Bullet needs of a mesh collider, at one scale.
class MeshGeometry {
public:
    MeshGeometry(const MeshData& mesh, Vec3 meshScale, bool convex);
    ~MeshGeometry();

    Vec3 scale;
    Bounds bounds;
    /// Either a hull and its faces, or triangles, or nothing at all for a mesh that is empty or not finite.
    std::unique_ptr<btConvexShape> hull;
    std::vector<Plane> faces;
    std::unique_ptr<btTriangleMesh> triangleData;
    std::unique_ptr<btBvhTriangleMeshShape> triangles;

private:
    void BuildHull(std::span<const Vec3> points);
    void BuildTriangles(std::span<const Vec3> points, std::span<const std::uint32_t> indices);
};

/// A volume at a place, with its scale applied.
struct Shape {
    enum class Kind {
        Round,  ///< all within `radius` of a segment: a point, a sphere or a capsule
        Box,
        Hull,
        Triangles,
    };

    Kind kind = Kind::Round;
    Vec3 center;
    Quat rotation = kNoRotation;
    /// Of a box, half its size. Of a round shape, the way from the centre to one end of the segment, in world axes.
    Vec3 half;
    float radius = 0.f;
    const btConvexShape* hull = nullptr;
    /// Null for the hull that stands for one triangle.
    const MeshGeometry* geometry = nullptr;

    static Shape Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }

    Vec3 ToLocal(Vec3 point) const { return Inverse(rotation) * (point - center); }
    Vec3 ToWorld(Vec3 point) const { return center + rotation * point; }
    Shape MovedBy(Vec3 offset) const;

    /// False when a measure is not finite, or a mesh has nothing to collide with.
    bool IsUsable() const;
    Bounds WorldBounds() const;
    /// Half its size where it is thinnest.
    float Thickness() const;
    /// The greatest Dot(point, direction) over a convex shape.
    float Reach(Vec3 direction) const;
};

}  // namespace engine::detail
