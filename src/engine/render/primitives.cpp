/*
 * Generates the cube, sphere and plane meshes from one grid builder. A square is a sheet of a
 * single cell, the cube is six squares, and the sphere is a sheet bent round until its sides meet.
 */
#include "engine/render/primitives.h"

namespace engine::primitives {
namespace {

/// Adds a sheet of `columns` by `rows` cells. `vertexAt(uv)` runs right and up as the sheet is seen from its front.
void AddSheet(MeshData& mesh, std::uint32_t columns, std::uint32_t rows, auto vertexAt) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::uint32_t row = 0; row <= rows; ++row) {
        for (std::uint32_t column = 0; column <= columns; ++column) {
            mesh.vertices.push_back(vertexAt(Vec2{column, row} / Vec2{columns, rows}));
            // The last row and column add vertices but start no cell; without this, indices would
            // run past the sheet.
            if (row == rows || column == columns) continue;
            const std::uint32_t low = first + row * (columns + 1) + column;
            const std::uint32_t high = low + columns + 1;
            // Two triangles to a cell: a lone cell that starts at vertex 0 has low 0 and high 2,
            // which gives 0, 2, 3 and 0, 3, 1.
            mesh.indices.insert(mesh.indices.end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
}

void AddSquare(MeshData& mesh, Vec3 center, Vec3 normal, Vec3 top, float edge) {
    const Vec3 right = Cross(normal, top);
    AddSheet(mesh, 1, 1, [&](Vec2 uv) {
        return Vertex{center + (right * (uv.x - 0.5f) + top * (uv.y - 0.5f)) * edge, normal, uv};
    });
}

}  // namespace

Asset<Mesh> Cube() {
    return Cached([] {
        MeshData mesh;
        for (const Vec3& normal : {kRight, kLeft, kUp, kDown, kForward, kBack})
            AddSquare(mesh, normal * 0.5f, normal, normal.y == 0.f ? kUp : kForward, 1.f);
        return MakeMesh(std::move(mesh));
    });
}

Asset<Mesh> Sphere() {
    return Cached([] {
        MeshData mesh;
        AddSheet(mesh, 20, 12, [](Vec2 uv) {
            // Pitch goes from 90 to -90 degrees in steps of 15, yaw through a full turn in steps
            // of 18. The first and last columns coincide but differ in uv.x, so the texture closes
            // without a smear.
            const Vec3 normal = Euler(90.f - uv.y * 180.f, uv.x * -360.f, 0.f) * kForward;
            return Vertex{normal * 0.5f, normal, uv};
        });
        return MakeMesh(std::move(mesh));
    });
}

Asset<Mesh> Plane() {
    return Cached([] {
        MeshData mesh;
        AddSquare(mesh, kZero, kUp, kBack, 10.f);
        return MakeMesh(std::move(mesh));
    });
}

}  // namespace engine::primitives
