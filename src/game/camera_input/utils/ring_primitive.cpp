/*
 * Builds a flat ring mesh from pairs of outer and inner points and hangs it on an object of its
 * own. Create makes the object with a new mesh and lets Generate fill it. Generate can be called
 * again later to reshape the same ring, since the mesh is rebuilt in place.
 */
#include "game/camera_input/utils/ring_primitive.h"

#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace KavoGame::Character::Utils::RingPrimitive {

using namespace engine;

namespace {

constexpr float kLargestSize = 100.f;
constexpr int kFewestSegments = 3;
constexpr int kMostSegments = 100;
constexpr std::uint32_t kMostVertices = 60001;

}  // namespace

Object& Create(float radiusX, float radiusZ, float width, int segments, Color color) {
    Object& ring = CreateObject("DebugRing", kZero, AroundAxis(kRight, 180.f));
    ring.Add<MeshRenderer>(MakeMesh(), MakeMaterial({.name = "VertexLit", .color = color}));
    Generate(ring, radiusX, radiusZ, segments, width);
    return ring;
}

void Generate(Object& ring, float radiusX, float radiusZ, int segments, float width) {
    GenerateGeometry(*ring.Get<MeshRenderer>()->mesh, radiusX, radiusZ, segments, width);
}

void GenerateGeometry(Mesh& mesh, float radiusX, float radiusZ, int segments, float width) {
    const Vec3 outer = glm::clamp(Vec3{radiusX, 0.f, radiusZ}, 0.f, kLargestSize);
    // Radii of 5 and 3 with a width of 1 give an inner oval of 4 and 2.
    const Vec3 inner = outer - Flat(kOne) * Clamp(width, 0.f, kLargestSize);
    const float stretch = outer.x / outer.z;
    // Fewer than 3 segments would enclose no area; 1 becomes 3 and 500 becomes 100.
    const auto count = static_cast<std::uint32_t>(Clamp(segments, kFewestSegments, kMostSegments));
    if (2 * count >= kMostVertices) log::Error("Too much vertices!");

    mesh.Rebuild([&](MeshData& data) {
        for (std::uint32_t i = 0; i < count; ++i) {
            const float angle = 2.f * kPi * static_cast<float>(i) / static_cast<float>(count);
            const Vec2 around{std::sin(angle), std::cos(angle)};
            const Vec3 direction{around.x, 0.f, around.y};
            data.vertices.push_back({outer * direction, kDown, 0.5f + 0.5f * stretch * around, Pack(kWhite)});
            data.vertices.push_back({inner * direction, kDown, 0.5f + 0.5f * around, Pack(kWhite)});

            const std::uint32_t here = 2 * i;
            // The remainder closes the ring: with 3 segments the last one, i 2, joins back to
            // vertex 0.
            const std::uint32_t next = 2 * ((i + 1) % count);
            // Even indices are outer points and odd ones inner. Both triangles must keep the same
            // turn, or one would face the other way.
            data.indices.insert(data.indices.end(), {here + 1, here, next + 1, here, next, next + 1});
        }
    });
}

}  // namespace KavoGame::Character::Utils::RingPrimitive
