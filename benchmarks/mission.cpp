#include "content/game.h"
#include "engine/render/drawing.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "game/mission/hud/status_bar.h"
#include "support/figures.h"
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
    const bench::Cost frame = bench::Measure(state, [&] { game.RunFrames(); });
    bench::AtLeast(40, "x real time", "Simulating level 1", 1000.0 * time::kDefaultStep / frame.milliseconds);
    bench::Note("allocations", "  in a frame", frame.allocations);

    const auto draw = [&] {
        game.RunFrames();
        render::DrawUnseen();
    };
    draw();
    bench::AtMost(16, "ms", "A drawn frame of level 1", bench::Measure(200, draw).milliseconds);
    bench::Note("triangles", "  in it", render::LastFrame().triangles);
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
    const auto draw = [&] {
        frame();
        render::DrawUnseen();
    };
    draw();
    bench::AtMost(20, "ms", fmt::format("A drawn frame of level {}", level), bench::Measure(200, draw).milliseconds);
    bench::Note("triangles", "  in it", render::LastFrame().triangles);

    const bench::Cost cost = bench::Measure(state, frame);
    bench::AtLeast(25, "x real time", fmt::format("Simulating level {}", level),
                   1000.0 * time::kDefaultStep / cost.milliseconds);
    bench::Note("allocations", "  in a frame", cost.allocations);
}
BENCHMARK_CAPTURE(BusyLevel, Fires, 11, 74.f)->Iterations(300);
BENCHMARK_CAPTURE(BusyLevel, Horde, 18, 50.f)->Iterations(300);
BENCHMARK_CAPTURE(BusyLevel, Finale, 20, 20.f)->Iterations(300);

}  // namespace
