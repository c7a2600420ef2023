/*
 * Bakes small graphs of road markers into text, loads them back as a RoadMap and checks the
 * points, lanes and routes that come out. Tests place markers with Mark, and Bake repairs and
 * serialises them, so a result passes through the same text form that a road file has. At then
 * finds the loaded points by position. Two tests call PrebuildRoadPoints directly, which skips the
 * repair and shows what it is needed for.
 */
#include <gtest/gtest.h>

#include "game/core/sector_manager.h"
#include "game/vehicles_traffic/roads/road_map_preprocessor.h"
#include "game/vehicles_traffic/traffic/traffic_manager.h"
#include "support/sandbox.h"

using namespace engine;
using namespace KavoGame::Traffic;

namespace {

class Roads : public testing::Test {
protected:
    // Returns the live marker, so a link can name one made in the same expression, and links can
    // be changed until Bake runs.
    Node& Mark(float x, float z, std::vector<NodeLink> links = {}, int lanes = 1) {
        auto& node = graph.AddChild("Node", {x, 0.f, z}).Add<Node>();
        node.NodeLinks = std::move(links);
        node.LineCount = lanes;
        return node;
    }

    RoadMap Bake() {
        auto& preprocessor = graph.Add<RoadMapPreprocessor>();
        // Rebuild also corrects the links on the markers themselves, not just in the text it
        // writes.
        preprocessor.Rebuild();
        return RoadMap{{"roads.json", preprocessor.serializedMap}};
    }

    static RoadPoint& At(const RoadMap& map, float x, float z) {
        for (const Ref<RoadPoint> point : map.Points()) {
            // The tolerance lets a rounded coordinate such as 33.3 find the point at 33.33.
            if (Distance(point->Point, {x, 0.f, z}) < 0.1f) return *point;
        }
        throw std::out_of_range(fmt::format("No point at {}, {}", x, z));
    }

    Sandbox game{[] { CreateObject("Sectors").Add<KavoGame::GlobalComponent::SectorManager>(); }};
    // Declared after the sandbox, because the object needs a scene to be created in.
    Object& graph = CreateObject(std::string{kVehicleNodes});
};

TEST_F(Roads, TheRepairDropsBadLinksAndAddsTheWaysBack) {
    Node& a = Mark(0.f, 0.f);
    Node& b = Mark(0.f, 10.f);
    // An empty link, two to itself and one good one: after the repair b alone is left. The lone
    // marker at 5, 5 has no link and gets no point.
    a.NodeLinks = {{nullptr}, {a}, {b, 1.5f}, {a}};
    Mark(5.f, 5.f);

    const RoadMap map = Bake();
    ASSERT_EQ(map.Points().size(), 2u);
    EXPECT_EQ(a.GetLinkedNodesList(), std::vector<Ref<Node>>{b});
    // b had no links of its own, so the way back is added with the same 1.5 of space.
    EXPECT_EQ(At(map, 0.f, 10.f).GetSpaceLineWidthToNode(At(map, 0.f, 0.f)), 1.5f);
    // A marker without a limit carries a value near the largest float, so any speed comes out
    // below it.
    EXPECT_GT(At(map, 0.f, 0.f).SpeedLimit, 3.4e38f);
}

TEST_F(Roads, LongLinksAreDividedEvenly) {
    Node& hub = Mark(0.f, 0.f, {}, 2);
    hub.SpeedLimit = 30.f;
    // Links longer than 50 metres are cut into equal parts: 120 into three of 40, 100 into three
    // of 33.3, 60 into two of 30, while exactly 50 stays whole. Five markers and 2 + 2 + 1 new
    // points make 10.
    hub.NodeLinks = {{Mark(0.f, 120.f, {{hub, 3.f}}), 1.f}, {Mark(100.f, 0.f)}, {Mark(-60.f, 0.f)}, {Mark(0.f, -50.f)}};

    const RoadMap map = Bake();
    EXPECT_EQ(map.Points().size(), 10u);
    for (const float x : {-30.f, 33.3f, 66.7f}) EXPECT_EQ(At(map, x, 0.f).LinkCount(), 2);
    const RoadPoint& last = At(map, 0.f, 80.f);
    EXPECT_EQ(&last.Neighbour(0), &At(map, 0.f, 40.f));
    EXPECT_EQ(&last.Neighbour(1), &At(map, 0.f, 120.f));
    // The two ends disagree, 1 one way and 3 the other, and the divided link carries their mean of
    // 2.
    EXPECT_EQ(At(map, 0.f, 120.f).GetSpaceLineWidthToNode(last), 2.f);
    EXPECT_EQ(last.LineCount, 2);
    // New points take over the hub's lane count but not its speed limit, which holds at the hub
    // itself.
    EXPECT_GT(last.SpeedLimit, 3.4e38f);
    EXPECT_EQ(At(map, 0.f, 0.f).SpeedLimit, 30.f);
}

TEST_F(Roads, AGraphThatIsNotSoundIsReportedAndLeftEmpty) {
    // A link in one direction, with no way back. Without the repair it is written as null.
    Mark(0.f, 0.f, {{Mark(0.f, 10.f)}});
    const std::vector<Ref<Node>> nodes = graph.GetAllInChildren<Node>();
    const std::string unrepaired = RoadMapPreprocessor::PrebuildRoadPoints(&nodes);
    EXPECT_NE(unrepaired.find(R"("RoadLinks":[null])"), std::string::npos) << unrepaired;

    const auto tagged = [](std::string content) {
        return R"({"$type":"KavoGame.Traffic.RoadPoint[]","$content":)" + content + "}";
    };
    // In turn: the unrepaired graph, no text, text that breaks off, a reference to an id that was
    // not defined, an empty element and a different type. Each must give one error naming the file
    // and no points, not a half-loaded map.
    for (const std::string& text : {unrepaired, std::string{}, tagged("[{"), tagged(R"([{"$ref":"7"}])"),
                                    tagged("[null]"), std::string{R"({"$type":"System.Int32","$content":5})"}}) {
        EXPECT_TRUE(RoadMap({"bad.json", text}).Points().empty()) << text;
        EXPECT_EQ(game.TakeError("bad.json"), 1) << text;
    }
}

TEST_F(Roads, NoMarkersBakeToAnEmptyGraphAndNoListToNoText) {
    const std::vector<Ref<Node>> none;
    const std::string empty = RoadMapPreprocessor::PrebuildRoadPoints(&none);
    EXPECT_NE(empty.find(R"("$content":[])"), std::string::npos) << empty;
    EXPECT_TRUE(RoadMap({"empty.json", empty}).Points().empty());
    // An empty graph is valid text and loads without an error, unlike the empty string, which the
    // test above has reported as bad.
    EXPECT_EQ(game.TakeError("empty.json"), 0);
    EXPECT_EQ(RoadMapPreprocessor::PrebuildRoadPoints(nullptr), "");
}

TEST_F(Roads, LanesLieToTheRightEndShortOfJunctionsAndWidenAtBends) {
    Node& junction = Mark(0.f, 0.f, {{Mark(-20.f, 0.f)}, {Mark(20.f, 0.f)}}, 2);
    Mark(0.f, 40.f, {{junction, 1.f}, {Mark(40.f, 40.f)}});
    const RoadMap map = Bake();

    constexpr LaneMeasures kCars{.width = 3.f, .junctionStep = 6.f, .height = 0.5f};
    const Lane north = LaneOf({At(map, 0.f, 0.f), At(map, 0.f, 40.f), 2}, kCars);
    // At the right-angle bend the 4.5 applies on both axes so that the lanes meet at the corner,
    // while the space of 1 is laid along the diagonal and adds 0.71 to each.
    const float aside = 4.5f + std::sqrt(0.5f);
    EXPECT_LT(Distance(north.startLine, {5.5f, 0.5f, 12.f}), 0.001f);
    EXPECT_LT(Distance(north.endLine, {aside, 0.5f, 40.f - aside}), 0.001f);
    const Lane south = LaneOf({At(map, 0.f, 40.f), At(map, 0.f, 0.f), 1}, kCars);
    EXPECT_LT(Distance(south.endLine, {-2.5f, 0.5f, 12.f}), 0.001f);
}

TEST_F(Roads, ARouteTurnsBackOnlyAtADeadEndAndChangesLaneOnlyAtAJunction) {
    Node& junction = Mark(0.f, 0.f, {{Mark(-20.f, 0.f, {}, 3)}, {Mark(20.f, 0.f, {}, 3)}}, 3);
    // At 80 metres the link is divided, which supplies a point with exactly two links at 0, 40.
    // The three far ends are dead ends.
    Mark(0.f, 80.f, {{junction}}, 3);
    const RoadMap map = Bake();

    std::set<int> lanes;
    Route route{At(map, 0.f, 0.f), At(map, 0.f, 40.f), 2};
    for (int i = 0; i < 200; ++i) {
        // GetNextRoute changes the route in place, so a copy is needed to compare with.
        const Route before = route;
        TrafficManager::GetNextRoute(route);
        ASSERT_EQ(route.fromPoint, before.toPoint);
        // The equality works both ways: a dead end must turn the route back, and any other point
        // must not.
        ASSERT_EQ(route.toPoint == before.fromPoint, route.fromPoint->LinkCount() == 1);
        // The line has to stay the same where a point has exactly two links; dead ends are excused
        // along with junctions.
        ASSERT_TRUE(route.line == before.line || route.fromPoint->LinkCount() != 2);
        lanes.insert(route.line);
    }
    EXPECT_EQ(lanes, (std::set{1, 2, 3}));
}

TEST_F(Roads, UndoingAMarkerGoesOnFromTheOneBefore) {
    auto& placer = graph.Add<game::TrafficPointClick>();
    const Ref<Node> first = Mark(0.f, 0.f);
    const Ref<Node> second = Mark(0.f, 9.f);
    // The newest marker stands last, and that is the one the undo takes.
    placer.tmpArray = {first, second};
    placer.CtrlZ();
    // The undone marker is gone after a frame has run, so the reference is checked after that.
    game.RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(placer.CarsNode, first);
    EXPECT_FALSE(placer.PedestrainNode);
}

}  // namespace
