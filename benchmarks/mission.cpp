#include "content/game.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "game/mission/hud/status_bar.h"
#include "support/figures.h"
#include "support/frames.h"
#include "support/test_player.h"

namespace {

using namespace engine;

void FirstMission(benchmark::State& state) {
    Sandbox game{content::Game(), "MainMenu"};
    game.RunFrames();
    const bench::Cost load = bench::Measure(1, [&] {
        scenes::Load("GamePlay");
        game.RunFrames(2);
    });
    bench::AtMost(1000, "ms", "Loading \"GamePlay\"", load.milliseconds);

    game.Wait(10.f);  // until the ride has dropped the hero
    const auto frame = [&] { game.RunFrames(); };
    bench::SimulatedFrame(state, 40, "Simulating level 1", frame);
    bench::DrawnFrame(16, "A drawn frame of level 1", frame);
}
BENCHMARK(FirstMission)->Iterations(300);

/// The levels with the most fires and the most people, in the thick of their first objectives.
void BusyLevel(benchmark::State& state, int level, float secondsToFight) {
    OnMission game{fmt::format("Level{}", level)};
    TestPlayer{game}.PlayUntil([&] { return time::Now() > secondsToFight; });
    game.KeyDown(Key::MouseLeft);
    const auto frame = [&] {
        game.RunFrames();
        game::StatusBar::instance->Power = 1.f;  // a death would stop the clock
    };
    bench::DrawnFrame(20, fmt::format("A drawn frame of level {}", level), frame);
    bench::SimulatedFrame(state, 25, fmt::format("Simulating level {}", level), frame);
}
BENCHMARK_CAPTURE(BusyLevel, Fires, 11, 74.f)->Iterations(300);
BENCHMARK_CAPTURE(BusyLevel, Horde, 18, 50.f)->Iterations(300);
BENCHMARK_CAPTURE(BusyLevel, Finale, 20, 20.f)->Iterations(300);

}  // namespace
