/*
 * Bakes boxes and zones into the bytes that WalkableSurface loads. The ground is divided into
 * squares, which worker threads bake independently: each one fills a Recast heightfield with the
 * boxes, filters out what a walker cannot use, marks the zones and splits the rest into storeys,
 * one tile for each. Workers share only data that they read, and each result has its own place in
 * a list. Once all are done, the tiles are written out in the order of the squares, so the result
 * does not depend on which thread was faster.
 */
#include "engine/navigation/navigation_source.h"

#include <atomic>
#include <future>
#include <thread>

#include <Recast.h>

#include "engine/navigation/internal/tile.h"

namespace engine {

using namespace detail;

namespace {

using Box = NavigationSource::Box;

constexpr float kSteepestSlope = 45.f;  // degrees
constexpr int kWalkerHeightCells = static_cast<int>(kWalkerHeight / kCellHeight);
constexpr int kWalkerRadiusCells = static_cast<int>(kWalkerRadius / kCellSize);
/// A tile is worked out with this much of its neighbours, so that its edges meet theirs.
constexpr int kBorderCells = kWalkerRadiusCells + 3;
// With a radius of 2 cells the border is 5, and the field 128 + 2 * 5 = 138 cells a side.
constexpr int kFieldCells = kTileCells + 2 * kBorderCells;
// An AreaMask has 16 bits, and plain ground takes one of them.
constexpr std::size_t kMostAreas = 16;
// Area numbers are the bit plus one, because Recast keeps 0 for places where nobody can walk.
constexpr std::uint8_t kGroundArea = 1;

Bounds ExtentOf(const Box& box) {
    return Bounds::Around(kZero, box.size).Placed({box.center, box.rotation});
}

// Recast reports failure by returning false; this turns it into an exception that says where.
void Require(bool succeeded, const Bounds& where) {
    if (succeeded) return;
    throw std::runtime_error(
        fmt::format("The navigation mesh cannot be baked near ({}, {})", where.Center().x, where.Center().z));
}

/// Turns the boxes over one square into tiles, one for each storey.
class SquareBaker {
public:
    SquareBaker(const NavigationSource& scenery, std::span<const std::string> names, const Bounds& whole, Int2 at)
        : source(scenery), areaNames(names), square(at) {
        // Square (1, 0) of a mesh that starts at x = 0 has its corner at 32, and its field runs
        // from 30.75 to 65.25. The border is flat, so all squares count heights from the same
        // level.
        const Vec3 corner = whole.min + Vec3{at.x, 0.f, at.y} * kTileSize;
        const Vec3 border = Flat(kOne) * (kBorderCells * kCellSize);
        bounds = {corner - border, WithY(corner + kTileSize + border, whole.max.y)};
    }

    std::vector<Tile> Bake() {
        Require(rcCreateHeightfield(&context, field, kFieldCells, kFieldCells, &bounds.min.x, &bounds.max.x, kCellSize,
                                    kCellHeight),
                bounds);
        for (const Box& box : source.boxes) {
            if (!ExtentOf(box).Overlaps(bounds)) continue;
            FillInside(box);
            AddFaces(box);
        }
        // This filter makes low obstacles such as steps walkable again. It has to come before the
        // ledge filter, whose work it would otherwise undo.
        rcFilterLowHangingWalkableObstacles(&context, kWalkerStepCells, field);
        rcFilterLedgeSpans(&context, kWalkerHeightCells, kWalkerStepCells, field);
        rcFilterWalkableLowHeightSpans(&context, kWalkerHeightCells, field);

        rcCompactHeightfield ground;
        Require(rcBuildCompactHeightfield(&context, kWalkerHeightCells, kWalkerStepCells, field, ground), bounds);
        Require(rcErodeWalkableArea(&context, kWalkerRadiusCells, ground), bounds);
        MarkZones(ground);

        rcHeightfieldLayerSet storeys;
        // The border is cut off here, which leaves layers of kTileCells a side, as MakeTile
        // expects.
        Require(rcBuildHeightfieldLayers(&context, ground, kBorderCells, kWalkerHeightCells, storeys), bounds);
        std::vector<Tile> tiles;
        for (int i = 0; i < storeys.nlayers; ++i) {
            Tile tile = MakeTile(storeys.layers[i], i);
            // An empty storey is dropped but its number is not reused, so the numbers in a square
            // can have gaps.
            if (!tile.polygons.empty()) tiles.push_back(std::move(tile));
        }
        return tiles;
    }

private:
    /// Recast knows only surfaces, and would take the floor inside a building for a room.
    void FillInside(const Box& box) {
        const Bounds extent = ExtentOf(box);
        const auto cellOf = [&](Vec3 point) {
            const Vec3 cell = (point - bounds.min) / kCellSize;
            // A box may stick out of the field, and only the columns inside can be filled.
            return glm::clamp(Int2{FloorToInt(cell.x), FloorToInt(cell.z)}, 0, kFieldCells - 1);
        };
        const Quat toBox = Inverse(box.rotation);
        const Vec3 up = toBox * kUp;
        const Int2 first = cellOf(extent.min);
        const Int2 last = cellOf(extent.max);
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                // A line goes up from the foot of the column's middle. Turning it into the box's
                // space keeps lengths, so the stretch is still in metres above the field's floor.
                // A box from 0 to 2 metres above it gives 0 to 2, or 40 cells.
                const Vec3 foot = bounds.min + Vec3{x + 0.5f, 0.f, z + 0.5f} * kCellSize;
                const Vec2 stretch = StretchInside(toBox * (foot - box.center), up, box.size * 0.5f) / kCellHeight;
                // Rounding inwards keeps the filling from sticking out of the box. A line that
                // misses comes back as 1 to 0 or otherwise reversed, and is skipped below.
                const int bottom = std::max(CeilToInt(stretch.x), 0);
                const int top = std::min(FloorToInt(stretch.y), RC_SPAN_MAX_HEIGHT);
                if (bottom >= top) continue;
                // Where tops are within kWalkerStepCells of each other, Recast keeps the higher
                // area number, so this filling does not wipe out a walkable face on top of it.
                rcAddSpan(&context, field, x, z, static_cast<std::uint16_t>(bottom), static_cast<std::uint16_t>(top),
                          RC_NULL_AREA, kWalkerStepCells);
            }
        }
    }

    /// From where to where a line lies in a box around the origin; the wrong way round when it misses.
    static Vec2 StretchInside(Vec3 origin, Vec3 direction, Vec3 halfSize) {
        // Starts with the whole line and lets each pair of opposite sides shorten it; what is left
        // lies between all three pairs.
        Vec2 stretch{-kInfinity, kInfinity};
        for (int axis = 0; axis < 3; ++axis) {
            // The line runs along this pair of sides, so dividing would blow up. It is either
            // between them all the way or misses the box.
            if (std::abs(direction[axis]) < kVectorTolerance) {
                if (std::abs(origin[axis]) > halfSize[axis]) return {1.f, 0.f};
                continue;
            }
            const float a = (-halfSize[axis] - origin[axis]) / direction[axis];
            const float b = (halfSize[axis] - origin[axis]) / direction[axis];
            // With a negative direction the line meets the far side first, hence the sorting of a
            // and b.
            stretch = {std::max(stretch.x, std::min(a, b)), std::min(stretch.y, std::max(a, b))};
        }
        return stretch;
    }

    void AddFaces(const Box& box) {
        const glm::mat3 axes = glm::mat3_cast(box.rotation);
        // The way from the box's middle to one of its faces. The index wraps round, so axis + 1
        // and axis + 2 span the face.
        const auto half = [&](int axis) { return axes[axis % 3] * (0.5f * box.size[axis % 3]); };
        for (int axis = 0; axis < 3; ++axis) {
            for (const float side : {-1.f, 1.f}) {
                // Any face can qualify, not just the box's own top: tilted by 30 degrees, a box
                // has one face at 30, which passes, and one at 60, which does not.
                const bool walkable = box.walkable && AngleBetween(axes[axis] * side, kUp) <= kSteepestSlope;
                const auto area = walkable ? RC_WALKABLE_AREA : RC_NULL_AREA;
                const Vec3 middle = box.center + half(axis) * side;
                const Vec3 u = half(axis + 1);
                const Vec3 v = half(axis + 2);
                const std::array corners{middle - u - v, middle + u - v, middle + u + v, middle - u + v};
                // Two triangles that share corner 0: corners 0, 1, 2 and 0, 2, 3.
                for (const std::size_t i : {1u, 2u}) {
                    rcRasterizeTriangle(&context, &corners[0].x, &corners[i].x, &corners[i + 1].x, area, field,
                                        kWalkerStepCells);
                }
            }
        }
    }

    void MarkZones(rcCompactHeightfield& ground) {
        // Replaces RC_WALKABLE_AREA, which is no area number of ours, with plain ground. Marking
        // skips what is not walkable, so neither this nor a zone can open up blocked places.
        rcMarkBoxArea(&context, &bounds.min.x, &ground.bmax[0], kGroundArea, ground);
        for (const NavigationSource::Zone& zone : source.zones) {
            // The name is certain to be found, since AreaNames collected it from the same zones.
            // The second name has index 1 and becomes area 2.
            const auto bit = std::ranges::find(areaNames, zone.area) - areaNames.begin();
            rcMarkBoxArea(&context, &zone.bounds.min.x, &zone.bounds.max.x, static_cast<std::uint8_t>(bit + 1), ground);
        }
    }

    Tile MakeTile(const rcHeightfieldLayer& layer, int storey) const {
        Tile::Grid grid;
        // The order matters: WalkableSurface::OnGround takes the first plane for the heights.
        for (const unsigned char* plane : {layer.heights, layer.areas, layer.cons}) {
            grid.insert(grid.end(), plane, plane + Tile::kPlaneSize);
        }
        Tile tile;
        tile.place = {square.x, square.y, storey};
        tile.place.bounds = {{layer.bmin[0], layer.bmin[1], layer.bmin[2]},
                             {layer.bmax[0], layer.bmax[1], layer.bmax[2]}};
        // Place and grid are set before the polygons are built, because BuildPolygons is given
        // nothing but the carvings.
        tile.Pack(grid);
        tile.polygons = tile.BuildPolygons({});
        return tile;
    }

    const NavigationSource& source;
    std::span<const std::string> areaNames;
    Int2 square;
    Bounds bounds;
    rcContext context{false};
    rcHeightfield field;
};

std::vector<std::string> AreaNames(const NavigationSource& source) {
    // Ground comes first so that it gets bit 0, which is kGround.
    std::vector<std::string> names{"Ground"};
    for (const NavigationSource::Zone& zone : source.zones) {
        if (std::ranges::find(names, zone.area) == names.end()) names.push_back(zone.area);
    }
    if (names.size() > kMostAreas) throw std::invalid_argument("A navigation mesh has too many areas");
    return names;
}

Bounds BakedBounds(const NavigationSource& source) {
    if (!source.limits.IsEmpty()) return source.limits;
    // Starts as a point at the origin, so the origin is inside even when no box is near it.
    Bounds all = Bounds::Around(kZero, kZero);
    for (const Box& box : source.boxes) all.Include(ExtentOf(box));
    return all.Grown(kCellSize);
}

/// Calls `work` for each index below `count`, on all cores, and passes on the first exception.
void InParallel(int count, const std::function<void(int)>& work) {
    // Each worker takes the next free index when it is done with one, so slow squares do not hold
    // up the rest. This is declared before the workers because, when get throws, the remaining
    // futures still wait for tasks that use it.
    std::atomic<int> next = 0;
    // The number of cores may be reported as 0 when it is unknown.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::future<void>& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (int i = next++; i < count; i = next++) work(i);
        });
    }
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace

std::string NavigationSource::Bake() const {
    const std::vector<std::string> areaNames = AreaNames(*this);
    const Bounds whole = BakedBounds(*this);
    // Rounded up, so that a side of 70 metres gets 3 squares of 32. With 3 in a row, index 4 is
    // square (1, 1).
    const Int2 size{CeilToInt(whole.Size().x / kTileSize), CeilToInt(whole.Size().z / kTileSize)};

    // Sized beforehand, so that each worker fills its own element and no lock is needed.
    std::vector<std::vector<Tile>> squares(static_cast<std::size_t>(size.x * size.y));
    InParallel(size.x * size.y, [&](int i) {
        squares[static_cast<std::size_t>(i)] = SquareBaker{*this, areaNames, whole, {i % size.x, i / size.x}}.Bake();
    });

    // The WalkableSurface constructor reads the same fields in the same order, with the counts as
    // std::size_t, so the two must change together.
    BinaryWriter writer;
    writer.Write(kNavigationFileMark);
    writer.Write(whole.min);
    writer.Write(areaNames.size());
    for (const std::string& name : areaNames) writer.WriteText(name);
    std::size_t tileCount = 0;
    for (const std::vector<Tile>& tiles : squares) tileCount += tiles.size();
    writer.Write(tileCount);
    for (const std::vector<Tile>& tiles : squares) {
        for (const Tile& tile : tiles) tile.Write(writer);
    }
    return writer.Bytes();
}

}  // namespace engine
