/*
 * Walks a mesh's index list three at a time and returns at the first triangle that fails, so the
 * message names one fault.
 */
#include "support/mesh_checks.h"

using namespace engine;

testing::AssertionResult IsSound(const MeshData& mesh) {
    if (mesh.indices.empty()) return testing::AssertionFailure() << "it has no triangles";
    if (!mesh.skin.empty() && mesh.skin.size() != mesh.vertices.size()) {
        return testing::AssertionFailure() << "only some of its vertices are skinned";
    }
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // `at` throws for an index past the vertices, and for a list that ends in the middle of a
        // triangle.
        const Vertex& a = mesh.vertices.at(mesh.indices.at(i));
        const Vertex& b = mesh.vertices.at(mesh.indices.at(i + 1));
        const Vertex& c = mesh.vertices.at(mesh.indices.at(i + 2));
        const Vec3 area = Cross(b.position - a.position, c.position - a.position);
        // Written as a negation so that a NaN area or normal fails too, as no comparison with NaN
        // holds.
        if (!(Dot(area, a.normal + b.normal + c.normal) > 1e-9f)) {
            return testing::AssertionFailure() << fmt::format("the triangle at ({}, {}, {}) is inverted or has no area",
                                                              a.position.x, a.position.y, a.position.z);
        }
    }
    return testing::AssertionSuccess();
}
