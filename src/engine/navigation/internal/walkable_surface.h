#pragma once

#include <deque>
#include <map>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/base/ref.h"
#include "engine/navigation/internal/tile.h"
#include "engine/navigation/navigation.h"

namespace engine::detail {

inline constexpr int kLongestRoute = 1024;  // polygons

/// A point of the mesh with its polygon. The polygon goes stale when its tile is carved.
struct Foothold {
    explicit operator bool() const { return polygon != 0; }

    dtPolyRef polygon = 0;
    Vec3 position;
};

/// The polygons that a path crosses; good until the next search.
struct Route {
    std::span<const dtPolyRef> polygons;
    Vec3 end;
    bool complete = false;
};

dtQueryFilter FilterFor(navigation::AreaMask areas);
/// Makes a metre outside `preferred` count for several in a search.
void Prefer(navigation::AreaMask preferred, dtQueryFilter& filter);

/// A loaded navigation mesh. It carves its tiles itself, because Detour's tile cache drops requests beyond 64.
class WalkableSurface final : public Referable {
public:
    static inline Ref<WalkableSurface> current;

    explicit WalkableSurface(std::string_view baked);

    dtNavMeshQuery& Query() { return query; }
    navigation::AreaMask Area(std::string_view name) const;
    navigation::AreaMask AreaOf(dtPolyRef polygon) const;

    Foothold Nearest(Vec3 point, float radius, navigation::AreaMask areas) const;
    /// The point at the height of the ground itself. A polygon only approximates that: it can span a kerb.
    Vec3 OnGround(const Foothold& foothold);

    Route Search(const Foothold& start, const Foothold& goal, const dtQueryFilter& filter);
    std::vector<Vec3> Corners(Vec3 start, const Route& route) const;

    /// Replaces the carving that has this number. Both take effect over the next frames.
    void SetCarving(int number, const Carving& carving);
    void RemoveCarving(int number);
    int NewCarvingNumber() { return ++lastCarvingNumber; }
    void RebuildSomeTiles();

private:
    void Insert(std::size_t tileIndex);
    void MarkStale(const Bounds& bounds);

    std::vector<std::string> areaNames;
    std::vector<Tile> tiles;
    std::vector<dtTileRef> inserted;          // by tile; 0 while it is carved away
    std::vector<std::size_t> tileInSlot;      // by Detour's own numbering
    std::vector<Tile::Grid> unpackedHeights;  // by tile, once someone has stood on it
    dtNavMesh mesh;
    dtNavMeshQuery query;
    std::array<dtPolyRef, kLongestRoute> lastRoute{};

    std::map<int, Carving> carvings;
    int lastCarvingNumber = 0;
    std::deque<std::size_t> staleTiles;
};

}  // namespace engine::detail
