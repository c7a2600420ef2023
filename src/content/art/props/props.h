#pragma once

#include <string_view>
#include <vector>

#include "content/art/props/solid.h"
#include "engine/base/per_run.h"
#include "engine/scene/template.h"

namespace engine {
class Mesh;
}

namespace content {

/// The things that furnish the city. Each stands on its origin and faces +z.
enum class Prop : std::uint8_t {
    // Streets
    StreetLamp,
    ParkLamp,
    TrafficSignal,
    RoadSign,
    Bench,
    Bin,
    Hydrant,
    Mailbox,
    Planter,
    BusStop,
    Kiosk,
    Stall,
    Parasol,
    Dumpster,
    Crate,
    Barrel,
    Barrier,
    TrafficCone,
    // Nature
    Tree,
    GoldenTree,
    CherryTree,
    Poplar,
    Pine,
    Palm,
    Bush,
    FlowerBed,
    Rock,
    // Roofs
    WaterTank,
    AirConditioner,
    StairHut,
    Aerial,
    Skylight,
    // Harbour and airfield
    Container,
    Crane,
    Ship,
    Boat,
    Mooring,
    Buoy,
    FuelTank,
    Smokestack,
    Hangar,
    ControlTower,
    Plane,
    Windsock,
    // Landmarks
    Arch,
    Fountain,
    Bandstand,
    MetroEntrance,
    Mast,
    Lighthouse,
    BigWheel,
    BeachHut,
    Sunshade,
    Lookout,
    Count,
};

struct PropDesign {
    /// The leaves of a tree, which the camera sees through when they are in its way, and so are drawn apart.
    struct Crown {
        Model near;
        Model distant;
    };

    std::string_view name;
    /// Without the crown.
    Model model;
    /// What shows from afar. A prop without it is small, and is not drawn there at all.
    Model distant;
    std::vector<Solid> solids;
    Crown crown;
};

const PropDesign& DesignOf(Prop prop);
/// All of it, crown and all.
engine::Asset<engine::Mesh> MeshOf(Prop prop);
/// The prop by itself, drawn and solid, with its colliders on the root unless they are tilted.
engine::Template TemplateOf(Prop prop);

/// Gives `object` a collider for each solid, which is in the object's own space.
void AddColliders(engine::Object& object, std::span<const Solid> solids);

/// Where the lenses of a `TrafficSignal` are: red, yellow and green. They are dark, for a working light to cover.
inline constexpr engine::Vec3 kSignalLenses[] = {{3.6f, 5.62f, 0.19f}, {3.6f, 5.24f, 0.19f}, {3.6f, 4.86f, 0.19f}};
inline constexpr float kSignalLensRadius = 0.15f;

/// The hole in the ground that a `MetroEntrance` needs, in its own (x, z), and the middle of the floor at its bottom.
inline constexpr engine::Rect kMetroStairwell{{-2.f, -11.f}, {2.f, 0.f}};
inline constexpr engine::Vec3 kMetroLanding{0.f, -2.6f, -9.f};

inline constexpr engine::Vec3 kContainerSize{2.6f, 2.6f, 9.f};

}  // namespace content
