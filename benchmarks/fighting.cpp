/*
 * Plays whole seconds of a player who runs in circles and fires, and reports how many times faster
 * than real time they pass.
 */
#include "engine/scene/time.h"
#include "support/armed.h"
#include "support/figures.h"

namespace {

using namespace engine;

void RunningAndFiring(benchmark::State& state) {
    constexpr int kFramesInASecond = time::kDefaultFrameRate;
    Armed game;
    game.Wield(Armed::Name::Ak74, 20);
    game.KeyDown(Key::W);
    game.KeyDown(Key::MouseLeft);
    const auto playASecond = [&] {
        // A full second averages frames with a shot and frames without.
        for (int frame = 0; frame < kFramesInASecond; ++frame) {
            game.MouseBy({8.f, 0.f});  // in circles, so that the player stays in the open
            game.RunFrames();
        }
    };
    bench::Measure(8, playASecond);
    const bench::Cost second = bench::Measure(state, playASecond);
    // The limit of 60 allows about 16.7 ms for a simulated second.
    bench::AtLeast(60.0, "x real time", "\"Game\" with the player running and firing", 1000.0 / second.milliseconds);
    bench::Note("allocations", "A second of that", second.allocations);
}
BENCHMARK(RunningAndFiring)->Iterations(40);

}  // namespace
