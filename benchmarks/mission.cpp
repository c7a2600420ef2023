#include "content/game.h"
#include "engine/render/drawing.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "support/figures.h"
#include "support/sandbox.h"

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

}  // namespace
