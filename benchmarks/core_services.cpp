/*
 * Holds two services to their limits: pooled objects must come and go without allocating, and a
 * road graph must deserialize in a bounded multiple of the time that nlohmann/json needs. The
 * second limit is a ratio of two timings from the same run, so it depends less on the machine. The
 * pool is exercised over whole game frames, because delayed returns need time to pass.
 */
#include <nlohmann/json.hpp>

#include "game/core/pool/pool_manager.h"
#include "support/figures.h"
#include "support/linked_points.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using namespace KavoGame::GlobalComponent;

class Bullet final : public Component, public IInitable {
public:
    // Fade does nothing; it gives the pool an event to register, so that such events are part of
    // what is measured.
    void Init() override { PoolManager::Instance()->AddBeforeReturnEvent(*this, {*this, &Bullet::Fade}); }
    void DeInit() override {}

private:
    void OnFrame() override { Self().Move(kForward); }
    void Fade(Object&) {}
};

void TakingFromAPool(benchmark::State& state) {
    Sandbox game{[] { CreateObject("Pools").Add<PoolManager>(); }};
    PoolManager& pool = *PoolManager::Instance();
    const Template bullet{"A bullet with a name too long to be stored inline",
                          [](Object& root) { root.Add<Bullet>(); }};
    const auto frame = [&] {
        // Both ways back are used in each frame: one bullet returns at once, the other stays out
        // for half a second.
        pool.ReturnToPool(pool.GetFromPool(bullet));
        pool.ReturnToPoolWithDelay(pool.GetFromPool(bullet), 0.5f);
        game.RunFrames();
    };
    // Delayed bullets pile up until the first of them return. By the end of this warm-up the
    // number in flight has settled, and the pool's growth is not counted.
    for (int i = 0; i < 200; ++i) frame();
    bench::AtMost(0, "allocations", "Taking and returning pooled objects", bench::Measure(state, frame).allocations);
}
BENCHMARK(TakingFromAPool)->Iterations(5'000);

/// Points like those of the graph, side by side and with their links as numbers.
std::string FlatJson(std::size_t length) {
    std::string text = "[";
    // The size is tested before an entry is added, so the text overshoots `length` by less than
    // one entry. `length` must be at least 2: without an entry, the opening bracket would be the
    // character replaced below.
    for (int i = 0; text.size() < length; ++i) {
        text +=
            fmt::format(R"({{"Point":{{"x":{}.25,"y":0.0,"z":-12.5}},"RoadLinks":[{{"Link":{},"SpacerLineWidth":1.5}},)"
                        R"({{"Link":{},"SpacerLineWidth":0.0}}],"LineCount":1,"SpeedLimit":3.40282346638529E+38}},)",
                        i, i + 1, i - 1);
    }
    // Turns the comma after the last entry into the closing bracket.
    text.back() = ']';
    return text;
}

void ReadingARoadGraph(benchmark::State& state) {
    game::json::Heap heap;
    const std::string graph = TorvelSerializier::JSONSerialize(linked::Ring(heap, 5'000));
    const std::string flat = FlatJson(graph.size());

    const bench::Cost ours = bench::Measure(state, [&] { TorvelSerializier::JSONDeserialize<linked::Points>(graph); });
    const bench::Cost floor = bench::Measure(30, [&] { benchmark::DoNotOptimize(nlohmann::json::parse(flat)); });
    bench::Note("ms", "Reading a graph of 5,000 points", ours.milliseconds);
    bench::AtMost(3, "times", "  against nlohmann/json on as much flat JSON", ours.milliseconds / floor.milliseconds);
}
BENCHMARK(ReadingARoadGraph)->Iterations(30);

}  // namespace
