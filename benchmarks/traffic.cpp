/*
 * Measures traffic in three ways: a police chase with and without drawing, the cost of a road
 * graph of four times the area, and the heap's growth over a long session. The graphs are built in
 * code as linked nodes and serialized by the preprocessor, so the larger town differs from the
 * usual one only by a scale.
 */
#include "content/traffic/traffic.h"

#include <malloc.h>

#include "content/city/layout.h"
#include "content/layers.h"
#include "content/templates/townsfolk.h"
#include "engine/physics/collider.h"
#include "engine/render/drawing.h"
#include "game/core/sector_manager.h"
#include "game/vehicles_traffic/roads/road_map_preprocessor.h"
#include "support/figures.h"
#include "support/in_traffic.h"

namespace {

using namespace engine;
using namespace KavoGame::Traffic;

void Chase(benchmark::State& state) {
    InTraffic game{10, 10};
    game.Teleport(content::city::TheLayout().PlaceNamed("Main Street").position);
    game.SetPoliceRelation(-20.f);
    game.Wait(5.f);
    // Twelve samples of one game second each. A median of 40 ms would make 1000 / 40, or 25 times
    // real time.
    const bench::Cost second = bench::Measure(12, [&] { game.Wait(1.f); });
    bench::AtLeast(20, "x real time", "A chase among 10 cars and 10 walkers, undrawn", 1000 / second.milliseconds);
    bench::Note("allocations", "  in a second", second.allocations);

    game.SetPoliceRelation(-20.f);
    const auto drawNext = [&] {
        game.RunFrames();
        render::DrawUnseen();
    };
    drawNext();
    bench::AtMost(20, "ms", "A frame of it at High quality", bench::Measure(state, drawNext).milliseconds);
}
BENCHMARK(Chase)->Iterations(300);

/// A square grid of streets, or of the sidewalks beside them, centred on the origin.
BakedMap Grid(int lines, Vec3 offset, float speedLimit) {
    constexpr float kBlock = 90.f;
    Object& graph = CreateObject("Nodes");
    for (int index = 0; index < lines * lines; ++index) {
        // Subtracting half the span centres the grid: with 8 lines the cells run from -3.5 to 3.5,
        // which puts the nodes between -315 and 315 on each axis.
        const Vec2 cell = Vec2{Int2{index % lines, index / lines}} - static_cast<float>(lines - 1) / 2.f;
        auto& node = graph.AddChild("Node", offset + content::city::AtHeight(cell * kBlock, 0.f)).Add<Node>();
        node.SpeedLimit = speedLimit;
        // Links point only to nodes made earlier, the one before in the row and the one in the row
        // before, so each street is stored once. With 8 lines node 9 links to 8 and 1, while node
        // 8 begins a row and links to 0 alone.
        if (index % lines > 0) node.NodeLinks.push_back({graph.Child(index - 1).Get<Node>(), 0.5f});
        if (index >= lines) node.NodeLinks.push_back({graph.Child(index - lines).Get<Node>(), 0.5f});
    }
    auto& preprocessor = graph.Add<RoadMapPreprocessor>();
    preprocessor.Rebuild();
    Destroy(graph);
    return {"grid", preprocessor.serializedMap};
}

/// Milliseconds for a second of traffic in a town that is `scale` times as wide as the city.
double SimulateGrid(int scale) {
    OnFoot game{OnFoot::Yard([scale] {
        FindObject("Floor")->Get<BoxCollider>()->SetSize({2000.f, 4.f, 2000.f});
        // The sectors' line count grows by the same factor as the graph's.
        FindComponent<KavoGame::GlobalComponent::SectorManager>(Search::InactiveToo)->SectorLineCount *= scale;
        TrafficManager& manager = content::traffic::AddManager();
        manager.ChangeTrafficDensity(10.f);
        // 8 lines make 64 nodes and 16 make 256, hence four times the area at scale 2.
        manager.SerializedMapForVehicle = Grid(8 * scale, kDown * TrafficManager::LinePointUpShift, 25.f);
        manager.SerializedMapForPedestrian = Grid(8 * scale, {9.f, 0.f, 9.f}, kInfinity);
        manager.Self().AddChild("Crowd").Add<CivilianWeightObject>().Distribution.Chances = {
            {content::templates::Pedestrian(content::people::Person::Clerk), 1.f}};
    })};
    game.Wait(10.f);
    // Each sample spans four game seconds, and the division brings the median back to one: 80 ms
    // becomes 20.
    const double milliseconds = bench::Measure(15, [&] { game.Wait(4.f); }).milliseconds / 4;
    bench::Note("cars", "  at the end", TrafficManager::Instance().CurrentVehicleCount());
    return milliseconds;
}

void LargerTown(benchmark::State& state) {
    for (auto _ : state) {
        const double usual = SimulateGrid(1);
        // The second town is simulated while the arguments are evaluated, so the car counts of
        // both runs stand in the table before this ratio.
        bench::AtMost(1.3, "x the cost", "Traffic on graphs of four times the area", SimulateGrid(2) / usual);
    }
}
BENCHMARK(LargerTown)->Iterations(1);

void HalfAnHour(benchmark::State& state) {
    const auto megabytes = [] { return static_cast<double>(mallinfo2().uordblks) / 1e6; };
    for (auto _ : state) {
        InTraffic game{10, 10};
        int wrongCounts = game.Roam(10);
        // The baseline is taken after ten minutes of play, so what the game allocates while
        // warming up does not pass for growth. Wrong counts are still summed over all thirty.
        const double warm = megabytes();
        wrongCounts += game.Roam(20);
        bench::AtMost(0, "seconds", "Half an hour of crimes and chases: counts that are wrong", wrongCounts);
        bench::Note("MB", "  growth of the heap in its last twenty minutes", megabytes() - warm);
    }
}
BENCHMARK(HalfAnHour)->Iterations(1);

}  // namespace
