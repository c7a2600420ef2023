/*
 * Answers questions about a marker's links, and undoes the placing of the last marker.
 */
#include "game/vehicles_traffic/roads/node.h"

#include <algorithm>

using namespace engine;

namespace KavoGame::Traffic {

// Keeps the order of the links, and may hold nulls and repeats.
std::vector<Ref<Node>> Node::GetLinkedNodesList() const {
    std::vector<Ref<Node>> linked;
    std::ranges::transform(NodeLinks, std::back_inserter(linked), &NodeLink::Link);
    return linked;
}

float Node::GetSpaceLineWidthToNode(Ref<Node> node) const {
    const auto link = std::ranges::find(NodeLinks, node, &NodeLink::Link);
    return link == NodeLinks.end() ? 0.f : link->SpacerLineWidth;
}

}  // namespace KavoGame::Traffic

void game::TrafficPointClick::CtrlZ() {
    if (tmpArray.empty()) return;
    Destroy(tmpArray.back()->Self().SetActive(false));
    tmpArray.pop_back();

    // The name of the parent tells which graph the marker that is now last belongs to. Only that
    // graph goes on from it.
    const Ref<Object> graph = tmpArray.empty() ? nullptr : tmpArray.back()->Self().Parent();
    if (!graph) return;
    if (graph->Name() == KavoGame::Traffic::kVehicleNodes) CarsNode = tmpArray.back();
    if (graph->Name() == KavoGame::Traffic::kPedestrianNodes) PedestrainNode = tmpArray.back();
}
