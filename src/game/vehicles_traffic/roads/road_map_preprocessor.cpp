/*
 * Repairs the links between markers, turns the markers into road points, divides the long links,
 * and writes the result as JSON. The repair comes first, because the baking counts on each link
 * having a partner that leads back.
 */
#include "game/vehicles_traffic/roads/road_map_preprocessor.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "game/core/json/describe.h"
#include "game/core/json/torvel_serializier.h"
#include "game/vehicles_traffic/traffic/traffic_manager.h"

namespace KavoGame::Traffic {
namespace {

using namespace engine;

// Works in three passes whose order matters: a link can only be filled once the points at both
// ends exist, and dividing it also rewrites the link that leads back. The last pass goes through
// `visited` and not `points`, which grows while links are divided.
class Baker {
public:
    explicit Baker(std::span<const Ref<Node>> nodes) {
        for (const Ref<Node> node : nodes) Visit(node);
        for (const Ref<Node> node : visited) FillLinks(*node);
        for (const Ref<Node> node : visited) DivideLongLinks(*pointOf.at(node));
    }

    const RoadPoints& Points() const { return points; }

private:
    /// Depth first, with a stack of its own: the way through a city is too long for the call stack.
    void Visit(Ref<Node> first) {
        for (std::vector pending{first}; !pending.empty();) {
            const Ref<Node> node = pending.back();
            pending.pop_back();
            // A marker can wait on the stack several times, so whether it is done is checked when
            // it is taken off.
            if (!node || node->NodeLinks.empty() || pointOf.contains(node)) continue;

            RoadPoint& point = AddPoint(node->Self().Position(), node->LineCount);
            // JSON cannot express infinity, so an unlimited marker gets the largest float.
            point.SpeedLimit = std::min(node->SpeedLimit, RoadPoint::kNoSpeedLimit);
            pointOf.emplace(node, &point);
            visited.push_back(node);
            // Reversed, so that the first link is taken off the stack first and followed first.
            std::ranges::reverse_copy(node->GetLinkedNodesList(), std::back_inserter(pending));
        }
    }

    void FillLinks(Node& node) {
        for (const Ref<Node> linked : node.GetLinkedNodesList()) {
            // The slot is added even if the linked marker has no point, and then stays empty.
            std::optional<RoadLink>& slot = pointOf.at(node)->RoadLinks.emplace_back();
            if (pointOf.contains(linked)) slot = {pointOf.at(linked), node.GetSpaceLineWidthToNode(linked)};
        }
    }

    void DivideLongLinks(RoadPoint& point) {
        divided.insert(&point);
        for (std::optional<RoadLink>& link : point.RoadLinks) {
            // A link to a point that is already in `divided` was dealt with from the other end,
            // both ways at once.
            if (link && !divided.contains(link->Link.Pointer())) Divide(point, *link);
        }
    }

    void Divide(RoadPoint& start, RoadLink& link) {
        RoadPoint& end = *link.Link;
        const float length = Distance(start.Point, end.Point);
        if (length <= TrafficManager::NodesMaxDistance) return;
        // A link 2.5 times the maximum length gets 2 new points, and so 3 pieces of about 0.83
        // times the maximum. Past the check above, the count is at least 1.
        const int count = static_cast<int>(length / TrafficManager::NodesMaxDistance);
        const Vec3 step = (end.Point - start.Point) / static_cast<float>(count + 1);
        const float width = (start.GetSpaceLineWidthToNode(end) + end.GetSpaceLineWidthToNode(start)) / 2.f;

        RoadPoint* last = &start;
        for (int k = 1; k <= count; ++k) {
            RoadPoint& next = AddPoint(start.Point + step * static_cast<float>(k), start.LineCount);
            divided.insert(&next);
            // Slot 0 leads back. Slot 1 leads on, and is filled by the next round or, for the last
            // point, from the link that leads back from the end.
            next.RoadLinks = {RoadLink{last, width}, std::nullopt};
            (k == 1 ? link : last->RoadLinks[1].emplace()) = {next, width};
            last = &next;
        }
        for (std::optional<RoadLink>& back : end.RoadLinks) {
            if (!back || back->Link.Pointer() != &start) continue;
            back = {last, width};
            last->RoadLinks[1] = {end, width};
            return;
        }
    }

    // The object lives in the heap and the list only refers to it, so the returned reference
    // outlasts the growth of the list.
    RoadPoint& AddPoint(Vec3 position, int lineCount) {
        auto& point = heap.Make<RoadPoint>();
        point.Point = position;
        point.LineCount = lineCount;
        return *points.emplace_back(point);
    }

    game::json::Heap heap;
    RoadPoints points;
    std::vector<Ref<Node>> visited;
    std::unordered_map<Ref<Node>, RoadPoint*> pointOf;
    std::unordered_set<const RoadPoint*> divided;  // whose links are short enough by now
};

}  // namespace

void RoadMapPreprocessor::CureNodes(std::span<const Ref<Node>> nodes) {
    for (const Ref<Node> node : nodes) {
        // Null links have to go before the loop below reads through them.
        std::erase_if(node->NodeLinks, [&](const NodeLink& link) { return !link.Link || link.Link == node; });
        for (const NodeLink& link : node->NodeLinks) {
            std::vector<NodeLink>& theirs = link.Link->NodeLinks;
            // A partner that is already there keeps its own width; a new one copies the width of
            // this link.
            if (std::ranges::count(theirs, node, &NodeLink::Link) == 0) theirs.push_back({node, link.SpacerLineWidth});
        }
    }
}

std::string RoadMapPreprocessor::PrebuildRoadPoints(const std::vector<Ref<Node>>* nodes) {
    return nodes ? GlobalComponent::TorvelSerializier::JSONSerialize(Baker{*nodes}.Points()) : "";
}

void RoadMapPreprocessor::Rebuild() {
    const std::vector<Ref<Node>> nodes = Self().GetAllInChildren<Node>();
    CureNodes(nodes);
    serializedMap = PrebuildRoadPoints(&nodes);
}

}  // namespace KavoGame::Traffic
