#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/art/atlas/atlas.h"
#include "content/art/props/props.h"

/// The one description of the city, from which its meshes, colliders, navigation mesh, traffic graphs and map all come.
/// North is +z and east is +x; a `Rect` of the ground plan holds (x, z).
namespace content::city {

// Heights
inline constexpr float kRoadLevel = 0.f;
/// Of sidewalks and all other ground that is not a road.
inline constexpr float kGroundLevel = 0.12f;
inline constexpr float kSeaLevel = -2.7f;
inline constexpr float kSeabedLevel = -9.f;
inline constexpr float kCeilingLevel = 280.f;

/// Nothing gets farther from the origin along x or z.
inline constexpr float kBoundary = 470.f;
inline constexpr float kLaneWidth = 3.f;
inline constexpr float kSidewalkWidth = 4.5f;
/// From the kerb to the line along which people walk, which is kept clear.
inline constexpr float kWalkOffset = 2.4f;
/// From the kerb to a traffic signal's post, behind the lamps and trees: a car that swerves onto the kerb by the stop
/// line passes in front of it.
inline constexpr float kSignalPostOffset = 1.5f;

enum class District : std::uint8_t { Towers, Brick, Houses, Park, Plaza, Harbour, Airfield, Seafront };

enum class Side : std::uint8_t { North, East, South, West };
inline constexpr Side kSides[] = {Side::North, Side::East, Side::South, Side::West};

constexpr float YawOf(Side side) {
    return 90.f * static_cast<float>(side);
}
constexpr Side Turned(Side side, int quartersRight) {
    return static_cast<Side>((static_cast<int>(side) + quartersRight + 4) % 4);
}
constexpr engine::Vec2 Towards(Side side) {
    constexpr engine::Vec2 kDirections[] = {{0.f, 1.f}, {1.f, 0.f}, {0.f, -1.f}, {-1.f, 0.f}};
    return kDirections[static_cast<int>(side)];
}
constexpr engine::Vec3 AtHeight(engine::Vec2 plan, float height = kGroundLevel) {
    return {plan.x, height, plan.y};
}
constexpr engine::Vec2 OnPlan(engine::Vec3 point) {
    return {point.x, point.z};
}

// Streets and sidewalks

/// A straight two-way road between two junctions, which are at least 80 apart. It runs north or east.
struct Street {
    int from = 0;
    int to = 0;
    /// Each way.
    int lanes = 1;
    /// From the centre line to the inner edge of the first lane, and to the kerb.
    float spacer = 0.f;
    float halfWidth = 0.f;
    engine::Rect roadway;
};

/// Where two to four streets meet. There are no dead ends.
struct Junction {
    struct Arm {
        /// Where the street leads, from here.
        Side side = Side::North;
        int street = 0;
        /// The point of the centre line before which arriving cars stop.
        engine::Vec3 stopLine;
        /// Of the `Prop::TrafficSignal` that those cars see, if the junction has lights.
        std::optional<engine::Pose> signal;
    };

    engine::Vec3 center;
    engine::Rect roadway;
    std::vector<Arm> arms;
};

/// The lines along which people walk: round every block and over every crossing.
struct Sidewalks {
    struct Link {
        int from = 0;
        int to = 0;
        bool crossesStreet = false;
    };

    std::vector<engine::Vec3> corners;
    std::vector<Link> links;
};

// What stands on the ground

/// The land between streets.
struct Block {
    District district = District::Brick;
    engine::Rect kerb;

    /// What the sidewalk leaves.
    engine::Rect Lot() const { return kerb.Grown(-kSidewalkWidth); }
};

/// The look of a piece of level ground. Patches do not overlap.
struct Patch {
    engine::Rect plan;
    Page page = Page::Plain;
    engine::Color tint = engine::kWhite;
};

struct Building {
    struct Tier {
        engine::Rect plan;
        float top = 0.f;
    };
    struct Finish {
        Page facade = Page::RedBrick;
        engine::Color tint = engine::kWhite;
        /// Of cornices and piers.
        engine::Color trim = engine::kWhite;
    };
    /// What its ground floor is, and with that the kind of its details.
    enum class Use : std::uint8_t { Shops, Flats, Offices, Warehouse, Home };

    std::string name;
    Use use = Use::Flats;
    Finish finish;
    /// From the ground up; each stands on the roof of the one before.
    std::vector<Tier> tiers;
    /// The sides that face a street, its front first.
    std::vector<Side> fronts;
    /// Shown large over the front.
    std::optional<Sign> sign;
    engine::Color roofColor = engine::kWhite;

    std::vector<Solid> Solids() const;
    /// The middle of its highest roof, which is flat and kept clear.
    engine::Vec3 RoofTarget() const;
};

inline constexpr float kGroundFloorHeight = 4.4f;
inline constexpr float kFloorHeight = 3.4f;

struct PlacedProp {
    Prop prop = Prop::Tree;
    engine::Pose pose;
    engine::Color tint = engine::kWhite;
};

/// Something of which there is only one, in the space of the world: a wall, a ramp, a pond, paint on the ground.
struct Fixture {
    std::string name;
    Model model;
    std::vector<Solid> solids;
    /// Whether its solids are ground, rather than things in the way.
    bool isTerrain = false;
    /// What is added close by.
    Model detail;
    /// Whether the camera fades it when it is in the way, rather than stopping short of it: a hedge or a fence.
    bool isSeeThrough = false;
};

// Places

/// A free spot on dry ground, or on a roof, and a sensible way to face there.
struct Place {
    std::string name;
    engine::Vec3 position;
    float yaw = 0.f;

    engine::Quat Rotation() const { return engine::Euler(0.f, yaw, 0.f); }
};

struct MetroStation {
    /// In front of the stairs, facing away from them.
    Place entrance;
    /// The floor at their foot, more than 2 lower.
    engine::Vec3 landing;
};

struct Layout {
    std::vector<Junction> junctions;
    std::vector<Street> streets;
    Sidewalks sidewalks;

    std::vector<Block> blocks;
    /// The land outside the ring road. The pieces overlap, and end in quay walls.
    std::vector<Block> shores;
    /// Holes in the ground, for stairs: one for each metro station, in the same order.
    std::vector<engine::Rect> stairwells;
    std::vector<Patch> patches;
    std::vector<Building> buildings;
    std::vector<PlacedProp> props;
    std::vector<Fixture> fixtures;
    /// The surfaces of water that is only a look: it is walked over like the ground.
    Model ponds;

    /// docs/city.md lists their names.
    std::vector<Place> places;
    std::vector<MetroStation> stations;
    /// At the top of each way out of the water, facing inland.
    std::vector<Place> ports;
    /// Bays off the road, each with room for a car.
    std::vector<Place> parking;

    /// Both throw for an unknown name.
    const Place& PlaceNamed(std::string_view name) const;
    const Building& BuildingNamed(std::string_view name) const;
    /// The nearest point of a lane beside a kerb, well away from junctions, facing as its traffic goes.
    Place LaneNear(engine::Vec3 point) const;
    /// That of the nearest block or shore.
    District DistrictAt(engine::Vec2 point) const;
    /// Up to the outer kerb of the ring road.
    engine::Rect Town() const { return {junctions.front().roadway.min, junctions.back().roadway.max}; }
    /// The roads, and the raised ground with its sloping kerbs.
    std::vector<Solid> Ground() const;
};

/// It is the same in every run.
const Layout& TheLayout();

/// What is left of `whole`, in up to four pieces that do not overlap.
std::vector<engine::Rect> Subtract(const engine::Rect& whole, const engine::Rect& hole);

}  // namespace content::city
