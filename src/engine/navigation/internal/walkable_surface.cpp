/*
 * Keeps a baked mesh loaded in Detour, answers point and path queries on it, and cuts boxes out of
 * it while it is in use. A query goes from Nearest, which finds the footholds, through Search to
 * Corners. Changes to the carvings only queue the tiles they touch; RebuildSomeTiles later builds
 * those anew and puts them back through Insert. Detour works directly in the polygon bytes that
 * the tiles own, so a tile has to leave the mesh before its bytes are replaced.
 */
#include "engine/navigation/internal/walkable_surface.h"

#include <bit>

namespace engine::detail {

namespace {

// Detour wants at least 10 bits of a 32-bit reference for the salt that tells a slot's present
// tile from its former ones.
constexpr int kReferenceBits = 22;  // what Detour leaves for a tile's and a polygon's number together
// As many as Detour's query accepts, because it numbers its nodes in 16 bits.
constexpr int kSearchNodes = 65535;
constexpr int kRebuildsPerFrame = 2;
constexpr float kFirstSearchRadius = 1.f;

// A goal that cannot be reached, such as a roof, would have the search visit the whole city. It gives up after this
// many polygons, which leaves room for a detour of some blocks.
constexpr float kSearchEffort = 1500.f;
constexpr float kSearchEffortPerMetre = 60.f;

}  // namespace

// A polygon passes when it shares at least one bit with the mask, so a mask of 0 lets nothing
// through.
dtQueryFilter FilterFor(navigation::AreaMask areas) {
    dtQueryFilter filter;
    filter.setIncludeFlags(areas);
    return filter;
}

void Prefer(navigation::AreaMask preferred, dtQueryFilter& filter) {
    // Other areas become dearer, rather than the preferred ones cheaper than 1, because Detour's
    // estimate of the way left counts a metre as about 1. With a mask of 4, only bit 2, which is
    // area 3, costs 1.
    constexpr float kCostElsewhere = 8.f;
    for (int bit = 0; bit < std::numeric_limits<navigation::AreaMask>::digits; ++bit)
        filter.setAreaCost(bit + 1, (preferred >> bit & 1) != 0 ? 1.f : kCostElsewhere);
}

WalkableSurface::WalkableSurface(std::string_view baked) {
    BinaryReader reader{baked};
    if (reader.Read<std::uint32_t>() != kNavigationFileMark) throw std::runtime_error("This is not a navigation mesh");
    const auto origin = reader.Read<Vec3>();
    for (auto count = reader.Read<std::size_t>(); count > 0; --count) areaNames.emplace_back(reader.ReadText());
    for (auto count = reader.Read<std::size_t>(); count > 0; --count) tiles.push_back(Tile::Read(reader));

    // A power of two splits the bits without loss: 300 tiles get 512 slots (9 bits), which leaves
    // 4194304 / 512 = 8192 polygons for a tile (13 bits).
    const std::size_t slots = std::bit_ceil(std::max<std::size_t>(tiles.size(), 2));
    const dtNavMeshParams layout{{origin.x, origin.y, origin.z},
                                 kTileSize,
                                 kTileSize,
                                 static_cast<int>(slots),
                                 static_cast<int>((1u << kReferenceBits) / slots)};
    if (dtStatusFailed(mesh.init(&layout)) || dtStatusFailed(query.init(&mesh, kSearchNodes))) {
        throw std::runtime_error("The navigation mesh is too large");
    }
    // Insert indexes these without a check, so they need their sizes before the loop.
    inserted.resize(tiles.size());
    unpackedHeights.resize(tiles.size());
    tileInSlot.resize(slots);
    for (std::size_t i = 0; i < tiles.size(); ++i) Insert(i);
}

// The flags are 0, so Detour does not take ownership of the bytes but keeps pointers into them. A
// tile without polygons stays out of the mesh, with 0 as its reference.
void WalkableSurface::Insert(std::size_t tileIndex) {
    std::vector<std::uint8_t>& polygons = tiles[tileIndex].polygons;
    dtTileRef& reference = inserted[tileIndex] = 0;
    if (polygons.empty()) return;
    if (dtStatusFailed(mesh.addTile(polygons.data(), static_cast<int>(polygons.size()), 0, 0, &reference))) {
        throw std::runtime_error("A tile of the navigation mesh is damaged");
    }
    tileInSlot[mesh.decodePolyIdTile(reference)] = tileIndex;
}

// A name's index is its bit: the third name gives 1 << 2 = 4. An unknown name gives 0, which
// matches no polygon in a filter.
navigation::AreaMask WalkableSurface::Area(std::string_view name) const {
    const auto found = std::ranges::find(areaNames, name);
    return found == areaNames.end() ? 0 : static_cast<navigation::AreaMask>(1 << (found - areaNames.begin()));
}

navigation::AreaMask WalkableSurface::AreaOf(dtPolyRef polygon) const {
    navigation::AreaMask area = 0;
    mesh.getPolyFlags(polygon, &area);
    return area;
}

Foothold WalkableSurface::Nearest(Vec3 point, float radius, navigation::AreaMask areas) const {
    // With a NaN radius, reach would never equal it, and a search that finds nothing would not
    // end.
    if (!IsFinite(point) || !std::isfinite(radius)) return {};
    const dtQueryFilter filter = FilterFor(areas);
    // A search costs as much as its box holds, and the answer is nearly always close by.
    for (float reach = std::min(kFirstSearchRadius, radius);; reach = std::min(reach * 4.f, radius)) {
        const Vec3 halfSize{reach};
        Foothold found;
        query.findNearestPoly(&point.x, &halfSize.x, &filter, &found.polygon, &found.position.x);
        // The box reaches farther at its corners than at its sides. A hit beyond reach is refused,
        // since a nearer one may lie outside the box. A radius of 5 is searched as 1, 4 and 5.
        if (found && Distance(found.position, point) <= reach) return found;
        if (reach == radius) return {};
    }
}

Vec3 WalkableSurface::OnGround(const Foothold& foothold) {
    const std::size_t index = tileInSlot[mesh.decodePolyIdTile(foothold.polygon)];
    Tile::Grid& heights = unpackedHeights[index];
    // Only the first plane, the heights, is kept. Carving replaces a tile's polygons but not its
    // packed grid, so this copy stays valid.
    if (heights.empty()) {
        heights = tiles[index].Unpack();
        heights.resize(Tile::kPlaneSize);
        heights.shrink_to_fit();
    }

    const Vec3 corner = tiles[index].place.bounds.min;
    // A point on the far edge is 32 / 0.25 = 128 cells from the corner and has to fall into cell
    // 127.
    const Vec3 cell = glm::clamp((foothold.position - corner) / kCellSize, 0.f, kTileCells - 1.f);
    const std::uint8_t height =
        heights[static_cast<std::size_t>(cell.z) * kTileCells + static_cast<std::size_t>(cell.x)];
    constexpr std::uint8_t kNoGround = 0xff;  // a polygon's edge can cut a corner
    // A height is rounded up to the next cell, so the ground lies half a cell lower on average.
    return height == kNoGround ? foothold.position : WithY(foothold.position, corner.y + (height - 0.5f) * kCellHeight);
}

Route WalkableSurface::Search(const Foothold& start, const Foothold& goal, const dtQueryFilter& filter) {
    // Goals 100 metres apart get 1500 + 60 * 100 = 7500 steps. When they run out, finalizing still
    // yields the way to the polygon found nearest to the goal.
    const float effort = kSearchEffort + kSearchEffortPerMetre * Distance(start.position, goal.position);
    int count = 0;
    query.initSlicedFindPath(start.polygon, goal.polygon, &start.position.x, &goal.position.x, &filter);
    query.updateSlicedFindPath(RoundToInt(effort), nullptr);
    query.finalizeSlicedFindPath(lastRoute.data(), &count, kLongestRoute);
    // The lines below take the last polygon, so a failed search must leave one.
    if (count == 0) lastRoute[static_cast<std::size_t>(count++)] = start.polygon;

    Route route{std::span{lastRoute}.first(static_cast<std::size_t>(count)), goal.position};
    // A route cut off at kLongestRoute also ends in another polygon and so counts as incomplete.
    route.complete = route.polygons.back() == goal.polygon;
    if (!route.complete) query.closestPointOnPoly(route.polygons.back(), &goal.position.x, &route.end.x, nullptr);
    return route;
}

std::vector<Vec3> WalkableSurface::Corners(Vec3 start, const Route& route) const {
    // Detour fills this as plain floats in threes, so Vec3 must have no padding. If it fails, the
    // count stays 0 and the result is empty.
    std::vector<Vec3> corners(route.polygons.size() + 2);
    int count = 0;
    query.findStraightPath(&start.x, &route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()),
                           &corners[0].x, nullptr, nullptr, &count, static_cast<int>(corners.size()));
    corners.resize(static_cast<std::size_t>(count));
    return corners;
}

void WalkableSurface::SetCarving(int number, const Carving& carving) {
    // This queues the tiles at the old place, so that the ground there is mended too.
    RemoveCarving(number);
    carvings[number] = carving;
    MarkStale(carving.Extent());
}

void WalkableSurface::RemoveCarving(int number) {
    if (const auto removed = carvings.extract(number)) MarkStale(removed.mapped().Extent());
}

void WalkableSurface::MarkStale(const Bounds& bounds) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // One entry is enough, because a tile is rebuilt with the carvings as they are when its
        // turn comes.
        if (tiles[i].place.bounds.Overlaps(bounds) && std::ranges::count(staleTiles, i) == 0) staleTiles.push_back(i);
    }
}

void WalkableSurface::RebuildSomeTiles() {
    for (int rebuilt = 0; rebuilt < kRebuildsPerFrame && !staleTiles.empty(); ++rebuilt) {
        const std::size_t index = staleTiles.front();
        staleTiles.pop_front();

        std::vector<Carving> all;
        for (const auto& [number, carving] : carvings) all.push_back(carving);
        std::vector<std::uint8_t> polygons = tiles[index].BuildPolygons(all);
        // This must come before the assignment below, which frees the bytes that Detour is still
        // using.
        if (inserted[index] != 0) mesh.removeTile(inserted[index], nullptr, nullptr);
        tiles[index].polygons = std::move(polygons);
        Insert(index);
    }
}

}  // namespace engine::detail
