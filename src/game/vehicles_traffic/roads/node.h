#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace KavoGame::Traffic {

/// The names of the objects under which the markers of the two graphs lie.
inline constexpr std::string_view kVehicleNodes = "VehicleNodes";
inline constexpr std::string_view kPedestrianNodes = "PedestrianNodes";

class Node;

struct NodeLink {
    engine::Ref<Node> Link;
    float SpacerLineWidth = 0.f;
};

/// A marker from which `RoadMapPreprocessor` bakes a `RoadPoint`, at its object's position.
class Node final : public engine::Component {
public:
    int LineCount = 1;
    /// In km/h.
    float SpeedLimit = engine::kInfinity;
    /// How its marker is drawn for the authors of the graph.
    float DebugSize = 10.f;
    engine::Color DebugColor{1.f, 1.f, 0.f, 0.5f};
    std::vector<NodeLink> NodeLinks;

    std::vector<engine::Ref<Node>> GetLinkedNodesList() const;
    /// That of the first link that leads there, or 0.
    float GetSpaceLineWidthToNode(engine::Ref<Node> node) const;
};

/// The editor's help with markers: copying one, linking two, drawing them in the scene view. The graphs are written in
/// code here, so in the game these do nothing.
class NodeHelper final : public engine::Component {
public:
    void CloneNode() {}
    void LinkNodes() {}
    void OnDrawSceneView() {}
};

}  // namespace KavoGame::Traffic

namespace game {

/// For authors of the graphs: remembers markers in the order in which they were placed, so that the placing can be
/// undone. The graphs are written in code and baked by the build, so no scene of the game has one.
class TrafficPointClick final : public engine::Component {
public:
    /// The last marker of each graph, to which the next one is linked.
    engine::Ref<KavoGame::Traffic::Node> CarsNode;
    engine::Ref<KavoGame::Traffic::Node> PedestrainNode;
    /// Which graph is being edited.
    bool selectCarTraffic = false;
    bool selectPedestrainTraffic = false;
    /// The label of the undoing button.
    std::string DeleteLastPoint;
    std::vector<engine::Ref<KavoGame::Traffic::Node>> tmpArray;

    /// Destroys the last marker, and goes on from the one before it.
    void CtrlZ();
};

}  // namespace game
