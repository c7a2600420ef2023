/*
 * Builds the Bullet geometry of a mesh at one scale, and answers questions of size and extent for
 * any placed shape. A mesh becomes a hull with its face planes or a tree of triangles, and is left
 * without either when it cannot be used, which IsUsable detects. Shape only points to that
 * geometry, so the geometry must outlive it.
 */
#include "engine/physics/internal/shape.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/internal/bullet_math.h"
#include "engine/render/mesh_data.h"

namespace engine::detail {
namespace {

/// The plane of the face that `first` runs along. The normal is summed over all corners, because three may be in line.
Plane FacePlane(const btConvexHullComputer& computer, const btConvexHullComputer::Edge& first) {
    const auto corner = [&](int index) { return FromBullet(computer.vertices[index]); };
    const Vec3 start = corner(first.getSourceVertex());
    Vec3 area;
    // Triangles fan out from the start corner. A square with sides of 2 adds 4 twice, and the
    // edges that touch the start add nothing, so the sum of 8 is twice its area.
    for (const auto* edge = first.getNextEdgeOfFace(); edge != &first; edge = edge->getNextEdgeOfFace()) {
        area += Cross(corner(edge->getSourceVertex()) - start, corner(edge->getTargetVertex()) - start);
    }
    return Plane::Through(start, Normalized(area));
}

}  // namespace

MeshGeometry::MeshGeometry(const MeshData& mesh, Vec3 meshScale, bool convex) : scale(meshScale) {
    std::vector<Vec3> points;
    points.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) {
        points.push_back(vertex.position * scale);
        // Leaving here keeps hull and triangles null, by which the mesh is known to be unusable.
        if (!IsFinite(points.back())) return;
        bounds.Include(points.back());
    }
    if (convex && !points.empty()) BuildHull(points);
    if (!convex && mesh.indices.size() >= 3) BuildTriangles(points, mesh.indices);
}

// It stands here because the unique pointers need the complete Bullet types to delete them.
MeshGeometry::~MeshGeometry() = default;

void MeshGeometry::BuildHull(std::span<const Vec3> points) {
    btConvexHullComputer computer;
    computer.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0.f, 0.f);
    // The computer rounds the corners to a grid, which would leave steps between neighbouring hulls.
    for (int i = 0; i < computer.vertices.size(); ++i) {
        computer.vertices[i] = ToBullet(points[static_cast<std::size_t>(computer.original_vertex_index[i])]);
    }
    // The constructor steps by the size of a btVector3 unless told otherwise, which is how these
    // corners are laid out.
    hull = std::make_unique<btConvexHullShape>(&computer.vertices[0].x(), computer.vertices.size());
    hull->setMargin(0.f);  // a margin would make it bigger than it looks
    for (int i = 0; i < computer.faces.size(); ++i) {
        const Plane face = FacePlane(computer, computer.edges[computer.faces[i]]);
        // A face without area has no direction, so it is left out.
        if (face.normal != kZero) faces.push_back(face);
    }
}

void MeshGeometry::BuildTriangles(std::span<const Vec3> points, std::span<const std::uint32_t> indices) {
    triangleData = std::make_unique<btTriangleMesh>();
    // An incomplete triangle at the end is ignored: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        triangleData->addTriangle(ToBullet(points[indices[i]]), ToBullet(points[indices[i + 1]]),
                                  ToBullet(points[indices[i + 2]]));
    }
    // The shape refers to the triangle data without copying it, so both are kept, and the data is
    // declared first in order to be destroyed last.
    triangles = std::make_unique<btBvhTriangleMeshShape>(triangleData.get(), true);
}

Shape Shape::MovedBy(Vec3 offset) const {
    Shape moved = *this;
    // The half of a round shape is relative to the centre, so nothing else has to move.
    moved.center += offset;
    return moved;
}

bool Shape::IsUsable() const {
    // One measure that is not finite spoils the sum, so a single test covers them all.
    return IsFinite(center + half + radius) && (!geometry || geometry->hull || geometry->triangles);
}

Bounds Shape::WorldBounds() const {
    if (geometry) return geometry->bounds.Placed({center, rotation});
    // Around is given the full size: a half of (0, 1, 0) with a radius of 0.5 makes (1, 3, 1).
    if (kind == Kind::Round) return Bounds::Around(center, 2.f * (glm::abs(half) + radius));
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each turned axis adds its share to every world axis. A half of (2, 1, 1), turned by 90
    // degrees about z, becomes (1, 2, 1).
    const Vec3 extent = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return {center - extent, center + extent};
}

float Shape::Thickness() const {
    if (kind == Kind::Round) return radius;
    const Vec3 extent = geometry ? geometry->bounds.Size() * 0.5f : half;
    return std::min({extent.x, extent.y, extent.z});
}

float Shape::Reach(Vec3 direction) const {
    // The absolute value picks the end of the segment that lies farther along. Adding the plain
    // radius requires a direction of length 1.
    if (kind == Kind::Round) return Dot(center, direction) + std::abs(Dot(half, direction)) + radius;
    const Vec3 local = Inverse(rotation) * direction;
    if (kind == Kind::Box) return Dot(center, direction) + Dot(half, glm::abs(local));
    // Turning both vectors alike leaves their dot product unchanged, so the corner need not be
    // brought into the world.
    return Dot(center, direction) + Dot(FromBullet(hull->localGetSupportingVertex(ToBullet(local))), local);
}

}  // namespace engine::detail
