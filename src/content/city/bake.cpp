

#include "content/baked.h"
#include "content/city/city.h"
#include "content/city/map_picture.h"
#include "engine/navigation/navigation_source.h"

namespace content::city {

using namespace engine;

namespace {

constexpr int kMapPixels = 1024;
/// Where the feet of a swimmer are.
constexpr float kSwimLevel = kSeaLevel - 1.6f;
/// How far from the origin the mesh reaches into the sea.
constexpr float kSwimRange = 440.f;

/// The mesh is baked from boxes. A solid with gentle sides is its top and four ramps; any other, the box around it.
void AddSolid(NavigationSource& source, const Solid& solid, bool walkable) {
    const auto add = [&](const Solid& box) { source.boxes.push_back({box.center, box.size, box.rotation, walkable}); };
    const bool isBank = solid.size.y > 1.f && solid.topInset > 2.f * solid.size.y;
    if (!isBank) return add(solid);

    const Vec3 top = solid.size - Vec3{2.f * solid.topInset, 0.f, 2.f * solid.topInset};
    add({solid.center, top, solid.rotation});
    for (const Side side : kSides) {
        const Vec3 out = AtHeight(Towards(side), 0.f);
        const float width = std::abs(Dot(top, AtHeight(Towards(Turned(side, 1)), 0.f)));
        add(Solid::Ramp((out + kUp) * top * 0.5f, (out + kDown) * solid.size * 0.5f, width, 1.f)
                .Placed({solid.center, solid.rotation}));
    }
}

/// Cars that keep to these lines have room on both sides, and meet nobody who keeps to a lane.
void AddCentreLines(NavigationSource& source, const Layout& layout) {
    constexpr Vec3 kHalfSize{0.6f, 1.f, 0.6f};
    for (const Street& street : layout.streets) {
        const auto centerOf = [&](int junction) { return layout.junctions[static_cast<std::size_t>(junction)].center; };
        source.zones.push_back({kRoadArea, {centerOf(street.from) - kHalfSize, centerOf(street.to) + kHalfSize}});
    }
}

NavigationSource WalkableSolids(const Layout& layout) {
    NavigationSource source;
    for (const Solid& solid : layout.Ground()) AddSolid(source, solid, true);
    for (const Building& building : layout.buildings) {
        for (const Solid& solid : building.Solids()) AddSolid(source, solid, solid.IsBox());
    }
    for (const Fixture& fixture : layout.fixtures) {
        for (const Solid& solid : fixture.solids) AddSolid(source, solid, fixture.isTerrain);
    }
    for (const PlacedProp& placed : layout.props) {
        for (const Solid& solid : DesignOf(placed.prop).solids) {
            const Solid inWorld = solid.Placed(placed.pose);
            const bool isUnderfoot = inWorld.center.y < kGroundLevel + 0.22f && placed.pose.position.y == kGroundLevel;
            AddSolid(source, inWorld, isUnderfoot);
        }
    }

    const Rect sea = Rect{}.Grown(kSwimRange);
    AddSolid(source, Solid::Over(sea, kSeabedLevel, kSwimLevel), true);
    source.zones.push_back({"Water", {AtHeight(sea.min, kSeabedLevel), AtHeight(sea.max, kSeaLevel)}});
    AddCentreLines(source, layout);
    source.limits = {AtHeight(sea.min, kSeabedLevel), AtHeight(sea.max, kCeilingLevel)};
    return source;
}

}  // namespace

void Bake(const std::filesystem::path& folder) {
    WriteBaked(folder / "navigation.bin", WalkableSolids(TheLayout()).Bake());
    WriteBaked(folder / "map.png", DrawMap(TheLayout(), kMapArea, kMapPixels));
}

}  // namespace content::city
