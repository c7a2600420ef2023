/*
 * Keeps a tile's walkable grid in packed form and builds Detour's polygon data from it.
 * `BuildPolygons` unpacks a fresh copy, cuts the carvings out of it, and passes it through
 * regions, outlines and a polygon mesh to `Serialise`. The packed grid is left untouched, so
 * building again with fewer carvings brings the ground back.
 */
#include "engine/navigation/internal/tile.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCacheBuilder.h>

namespace engine::detail {

namespace {

constexpr float kOutlineErrorCells = 1.3f;
// The count of a run is stored in one byte.
constexpr int kLongestRun = 255;

void Carve(dtTileCacheLayer& layer, const Carving& carving) {
    // Detour's own encoding of a turn about y.
    const float cosine = std::cos(0.5f * Radians(carving.yaw));
    const float sine = std::sin(-0.5f * Radians(carving.yaw));
    // These come to half the negated sine and half the cosine of the yaw: 0 and 0.5 for no turn,
    // -0.5 and 0 for 90 degrees.
    const std::array turn{cosine * sine, cosine * cosine - 0.5f};
    dtMarkBoxArea(layer, layer.header->bmin, kCellSize, kCellHeight, &carving.center.x, &carving.halfSize.x,
                  turn.data(), DT_TILECACHE_NULL_AREA);
}

std::vector<std::uint8_t> Serialise(const dtTileCachePolyMesh& mesh, const Tile::Place& place) {
    // Queries filter by flags, so each area gets a bit of its own: area 1 becomes 1, area 3
    // becomes 4. Area 0 has no bit and must not occur here.
    for (int i = 0; i < mesh.npolys; ++i) mesh.flags[i] = static_cast<std::uint16_t>(1 << (mesh.areas[i] - 1));

    // Fields left at zero mean no detail mesh, no off-mesh links and no bounding volume tree.
    dtNavMeshCreateParams settings{};
    settings.verts = mesh.verts;
    settings.vertCount = mesh.nverts;
    settings.polys = mesh.polys;
    settings.polyAreas = mesh.areas;
    settings.polyFlags = mesh.flags;
    settings.polyCount = mesh.npolys;
    settings.nvp = DT_VERTS_PER_POLYGON;
    settings.walkableHeight = kWalkerHeight;
    settings.walkableRadius = kWalkerRadius;
    settings.walkableClimb = kWalkerStep;
    settings.tileX = place.x;
    settings.tileY = place.z;
    settings.tileLayer = place.storey;
    settings.cs = kCellSize;
    settings.ch = kCellHeight;
    std::copy_n(&place.bounds.min.x, 3, settings.bmin);
    std::copy_n(&place.bounds.max.x, 3, settings.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    // Detour refuses a mesh without polygons, and the tile then yields an empty list.
    if (!dtCreateNavMeshData(&settings, &data, &size)) return {};
    // Detour allocated the buffer, so `dtFree` has to release it, even if the copy below throws.
    const std::unique_ptr<unsigned char, decltype(&dtFree)> owner{data, dtFree};
    return {data, data + size};
}

}  // namespace

Bounds Carving::Extent() const {
    return Bounds{-halfSize, halfSize}.Placed({center, Euler(0.f, yaw, 0.f)});
}

// Most rows of a grid repeat the one before, so it is kept as runs (count, value) of the difference between the two.
void Tile::Pack(const Grid& grid) {
    packedGrid.clear();
    for (std::size_t i = 0; i < grid.size(); ++i) {
        // The first row has none before it and is kept as it is. A cell equal to the one a row
        // earlier gives 0.
        const auto change = static_cast<std::uint8_t>(i < kTileCells ? grid[i] : grid[i] ^ grid[i - kTileCells]);
        // A run of 600 zeros becomes 255, 255 and 90: six bytes.
        if (!packedGrid.empty() && packedGrid.back() == change && packedGrid.end()[-2] < kLongestRun) {
            ++packedGrid.end()[-2];
        } else {
            packedGrid.insert(packedGrid.end(), {1, change});
        }
    }
}

Tile::Grid Tile::Unpack() const {
    Grid grid;
    grid.reserve(3 * kPlaneSize);
    for (std::size_t i = 0; i + 1 < packedGrid.size(); i += 2)
        grid.insert(grid.end(), packedGrid[i], packedGrid[i + 1]);
    // Ensures the full size that the layer's pointers need. If runs are short, the added zeros
    // repeat the last row.
    grid.resize(3 * kPlaneSize);
    // Has to run forwards, since each row is restored from the finished one before it.
    for (std::size_t i = kTileCells; i < grid.size(); ++i) grid[i] ^= grid[i - kTileCells];
    return grid;
}

std::vector<std::uint8_t> Tile::BuildPolygons(std::span<const Carving> carvings) const {
    dtTileCacheLayerHeader header{};
    header.width = header.height = kTileCells;
    std::copy_n(&place.bounds.min.x, 3, header.bmin);

    Grid grid = Unpack();
    std::vector<std::uint8_t> regions(kPlaneSize);
    // The grid's three planes are, in order, heights, areas and connections.
    dtTileCacheLayer layer{&header, 0, &grid[0], &grid[kPlaneSize], &grid[2 * kPlaneSize], regions.data()};
    // Carving comes before the regions are built, because they decide which cells end up in
    // polygons.
    for (const Carving& carving : carvings) {
        if (carving.Extent().Overlaps(place.bounds)) Carve(layer, carving);
    }

    // Declared before the outlines and the mesh so that it outlives them: their deleters use it.
    dtTileCacheAlloc memory;
    const auto freeOutlines = [&](dtTileCacheContourSet* set) { dtFreeTileCacheContourSet(&memory, set); };
    const auto freeMesh = [&](dtTileCachePolyMesh* mesh) { dtFreeTileCachePolyMesh(&memory, mesh); };
    const std::unique_ptr<dtTileCacheContourSet, decltype(freeOutlines)> outlines{dtAllocTileCacheContourSet(&memory),
                                                                                  freeOutlines};
    const std::unique_ptr<dtTileCachePolyMesh, decltype(freeMesh)> mesh{dtAllocTileCachePolyMesh(&memory), freeMesh};
    // Each stage reads the result of the one before, and the first failure skips the rest.
    if (dtStatusFailed(dtBuildTileCacheRegions(&memory, layer, kWalkerStepCells)) ||
        dtStatusFailed(dtBuildTileCacheContours(&memory, layer, kWalkerStepCells, kOutlineErrorCells, *outlines)) ||
        dtStatusFailed(dtBuildTileCachePolyMesh(&memory, *outlines, *mesh))) {
        throw std::runtime_error(fmt::format("The ground near ({}, {}) is too intricate for a navigation mesh",
                                             place.bounds.Center().x, place.bounds.Center().z));
    }
    return Serialise(*mesh, place);
}

void Tile::Write(BinaryWriter& writer) const {
    // `Read` takes the parts in this same order, so change both together.
    writer.Write(place);
    writer.WriteArray(packedGrid);
    writer.WriteArray(polygons);
}

Tile Tile::Read(BinaryReader& reader) {
    // Braces evaluate from left to right, which keeps the reads in order; the arguments of an
    // ordinary call would not.
    return {reader.Read<Place>(), reader.ReadArray<std::uint8_t>(), reader.ReadArray<std::uint8_t>()};
}

}  // namespace engine::detail
