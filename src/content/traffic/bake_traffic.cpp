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

namespace content::traffic {
namespace {

using namespace engine;
using namespace KavoGame::Traffic;

constexpr float kJunctionSpeedLimit = 25.f;  // km/h
/// Metres: with it, people who meet on a sidewalk pass each other.
constexpr float kSidewalkSpacer = 0.3f;

Node& AddMarker(Object& graph, Vec3 position) {
    return graph.AddChild("Node", position).Add<Node>();
}

/// One way only: the repair adds the way back.
void Link(Object& graph, int from, int to, float spacer) {
    graph.Child(from).Get<Node>()->NodeLinks.push_back({graph.Child(to).Get<Node>(), spacer});
}

/// Traffic uses one lane each way, even on an avenue. A driver draws any of a junction's lanes on the way to it, and a
/// second one would put those from a side street on the sidewalk.
Object& MarkRoads(const city::Layout& layout) {
    Object& graph = CreateObject(std::string{kVehicleNodes});
    for (const city::Junction& junction : layout.junctions)
        AddMarker(graph, junction.center).SpeedLimit = kJunctionSpeedLimit;
    for (const city::Street& street : layout.streets) Link(graph, street.from, street.to, street.spacer);
    return graph;
}

Object& MarkSidewalks(const city::Sidewalks& sidewalks) {
    Object& graph = CreateObject(std::string{kPedestrianNodes});
    for (const Vec3& corner : sidewalks.corners) AddMarker(graph, corner);
    for (const city::Sidewalks::Link& link : sidewalks.links) Link(graph, link.from, link.to, kSidewalkSpacer);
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
    WriteBaked(folder / kSidewalksFile, BakeGraph(MarkSidewalks(layout.sidewalks)));
    WriteBaked(folder / kLightsFile, BakeLights(layout));
}

}  // namespace content::traffic
