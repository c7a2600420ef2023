#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/color.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    PackedColor color;
    /// How much the surface shines by itself, in 0..1: lit windows, lamps, trim.
    float glow = 0.f;
    /// Which page of the texture `uv` lies on.
    float page = 0.f;
    /// How much it mirrors the sky and the sun, in 0..1: glass, paint, polished metal.
    float gloss = 0.f;
};

/// The bones that move one vertex of a skinned mesh.
struct SkinWeights {
    std::array<std::uint8_t, 2> bones{};
    /// The share of the second bone, in 0..1.
    float blend = 0.f;
};

/// Triangles in memory. The front of the triangle a, b, c is the side that Cross(b - a, c - a) points to; from there
/// its corners run clockwise.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// One for each vertex, or none for a rigid mesh.
    std::vector<SkinWeights> skin;
    /// One for each vertex, or none: the direction in which u grows along the surface, with w 1 or -1 for the side to
    /// which v grows. Kept for whoever reads the mesh; drawing does not need them.
    std::vector<Vec4> tangents;
};

}  // namespace engine
