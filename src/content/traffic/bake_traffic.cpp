#include "content/traffic/bake_traffic.h"

#include <algorithm>

#include "content/baked.h"
#include "content/city/layout.h"
#include "content/traffic/signal.h"
#include "game/core/json/describe.h"
#include "game/core/json/torvel_serializier.h"
#include "game/vehicles_traffic/lights/traffic_light.h"
#include "game/vehicles_traffic/lights/traffic_lights_generator.h"
#include "game/vehicles_traffic/roads/road_map_preprocessor.h"
#include "game/vehicles_traffic/traffic/traffic_manager.h"

namespace content::traffic {
namespace {

using namespace engine;
using namespace KavoGame::Traffic;

// In km/h
constexpr float kJunctionSpeedLimit = 25.f;
constexpr float kApproachSpeedLimit = 45.f;
/// Metres from a junction to the marker on each of its streets. A turning driver aims at that one, and would cut across
/// the oncoming lane for one that is farther off.
constexpr float kApproachDistance = 16.f;
/// The lanes lie above their markers, and must pass through the cars' origins, which are on the ground. A driver who is
/// off its lane in any direction goes at half speed.
constexpr Vec3 kUnderTheRoad = kDown * TrafficManager::LinePointUpShift;
/// Metres: with it, people who meet on a sidewalk pass each other.
constexpr float kSidewalkSpacer = 0.3f;

Node& AddMarker(Object& graph, Vec3 position, float speedLimit = kInfinity) {
    auto& node = graph.AddChild("Node", position).Add<Node>();
    node.SpeedLimit = speedLimit;
    return node;
}

Node& MarkerAt(const Object& graph, int index) {
    return *graph.Child(index).Get<Node>();
}

/// One way only: the repair adds the way back.
void Link(Node& from, Node& to, float spacer) {
    from.NodeLinks.push_back({to, spacer});
}

/// Traffic uses one lane each way, even on an avenue. A driver draws any of a junction's lanes on the way to it, and a
/// second one would put those from a side street on the sidewalk.
Object& MarkRoads(const city::Layout& layout) {
    Object& graph = CreateObject(std::string{kVehicleNodes});
    for (const city::Junction& junction : layout.junctions)
        AddMarker(graph, junction.center + kUnderTheRoad, kJunctionSpeedLimit);

    for (const city::Street& street : layout.streets) {
        const auto addApproach = [&](int junction, int other) -> Node& {
            const Vec3 place =
                MoveTowards(graph.Child(junction).Position(), graph.Child(other).Position(), kApproachDistance);
            Node& approach = AddMarker(graph, place, kApproachSpeedLimit);
            Link(MarkerAt(graph, junction), approach, street.spacer);
            return approach;
        };
        Node& first = addApproach(street.from, street.to);
        Link(first, addApproach(street.to, street.from), street.spacer);
    }
    return graph;
}

bool HasLightsAt(const city::Layout& layout, Vec3 corner) {
    const auto distance = [&](const city::Junction& junction) { return Distance(junction.center, corner); };
    return std::ranges::min_element(layout.junctions, {}, distance)->arms.front().signal.has_value();
}

/// People cross only where there are lights. Elsewhere cars come too fast, and whoever is knocked down blocks the road.
Object& MarkSidewalks(const city::Layout& layout) {
    Object& graph = CreateObject(std::string{kPedestrianNodes});
    for (const Vec3& corner : layout.sidewalks.corners) AddMarker(graph, corner);
    for (const city::Sidewalks::Link& link : layout.sidewalks.links) {
        if (!link.crossesStreet || HasLightsAt(layout, graph.Child(link.from).Position()))
            Link(MarkerAt(graph, link.from), MarkerAt(graph, link.to), kSidewalkSpacer);
    }
    return graph;
}

std::string BakeGraph(Object& graph) {
    auto& preprocessor = graph.Add<RoadMapPreprocessor>();
    preprocessor.Rebuild();
    return preprocessor.serializedMap;
}

/// In their order around each junction, so that facing approaches get the same phase.
void MarkSignalPosts(const city::Layout& layout) {
    for (city::Junction junction : layout.junctions) {
        std::ranges::sort(junction.arms, {}, &city::Junction::Arm::side);
        for (const city::Junction::Arm& arm : junction.arms) {
            if (arm.signal) CreateObject(kSignalPost, arm.signal->position, arm.signal->rotation);
        }
    }
}

std::string BakeLights(const city::Layout& layout) {
    MarkSignalPosts(layout);
    auto& generator = CreateObject("TrafficLightsGenerator").Add<TrafficLightsGenerator>();
    generator.WorkpieceName = kSignalPost;
    generator.ConfigurateWorkpiecePrefab = Signal();
    generator.GenerateTrafficLightsOnWorkpiece();

    std::vector<PlacedLight> lights;
    for (const Ref<TrafficLight> light : FindComponents<TrafficLight>())
        lights.push_back({light->Self().Position(), light->Self().Rotation(), light->RedFirst});
    return KavoGame::GlobalComponent::TorvelSerializier::JSONSerialize(lights);
}

}  // namespace

void PlacedLight::Describe(game::json::Record<PlacedLight>& record) {
    record.Field("Position", &PlacedLight::position)
        .Field("Rotation", &PlacedLight::rotation)
        .Field("RedFirst", &PlacedLight::redFirst);
}

void Bake(const std::filesystem::path& folder) {
    const city::Layout& layout = city::TheLayout();
    WriteBaked(folder / kRoadsFile, BakeGraph(MarkRoads(layout)));
    WriteBaked(folder / kSidewalksFile, BakeGraph(MarkSidewalks(layout)));
    WriteBaked(folder / kLightsFile, BakeLights(layout));
}

}  // namespace content::traffic
