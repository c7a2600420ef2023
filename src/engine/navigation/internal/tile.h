#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/storage/binary.h"

namespace engine::detail {

inline constexpr std::uint32_t kNavigationFileMark = 0x3156414e;  // "NAV1"

inline constexpr float kCellSize = 0.25f;
inline constexpr float kCellHeight = 0.05f;
inline constexpr int kTileCells = 128;
inline constexpr float kTileSize = kTileCells * kCellSize;

inline constexpr float kWalkerHeight = 1.8f;
inline constexpr float kWalkerRadius = 0.5f;
inline constexpr float kWalkerStep = 0.4f;
inline constexpr int kWalkerStepCells = static_cast<int>(kWalkerStep / kCellHeight + 0.5f);

/// An upright box that is cut out of the mesh.
struct Carving {
    Vec3 center;
    Vec3 halfSize;
    float yaw = 0.f;  // degrees

    Bounds Extent() const;
};

/// One storey of one square of the mesh. It keeps the grid that it was made from, so that it can be carved again.
struct Tile {
    struct Place {
        int x = 0;
        int z = 0;
        int storey = 0;
        Bounds bounds;
    };

    /// Three planes of kTileCells² bytes, one after another: heights, areas (bit number + 1) and connections.
    using Grid = std::vector<std::uint8_t>;
    static constexpr std::size_t kPlaneSize = kTileCells * kTileCells;

    void Pack(const Grid& grid);
    Grid Unpack() const;

    /// The tile's polygons as Detour loads them; empty if there is nowhere to stand.
    std::vector<std::uint8_t> BuildPolygons(std::span<const Carving> carvings) const;

    void Write(BinaryWriter& writer) const;
    static Tile Read(BinaryReader& reader);

    Place place;
    std::vector<std::uint8_t> packedGrid;
    /// Detour works in this memory while the tile is part of a mesh.
    std::vector<std::uint8_t> polygons;
};

}  // namespace engine::detail
