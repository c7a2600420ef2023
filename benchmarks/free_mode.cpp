#include "content/game.h"
#include "engine/render/drawing.h"
#include "engine/scene/time.h"
#include "game/mission/hud/status_bar.h"
#include "game/mission/spawning/ai_contoller.h"
#include "game/mission/spawning/kavo_manager.h"
#include "support/figures.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using namespace game;

void FreeMode(benchmark::State& state) {
    Sandbox game{content::Game(), "FreeMode"};
    const auto frame = [&] {
        game.RunFrames();
        StatusBar::instance->Power = 1.f;  // a death would stop the clock
    };
    frame();
    const AIContoller& town = *AIContoller::manager;
    while (town.currentHumans < town.maxHumans || town.currentVehicles < town.maxVehicles) frame();
    for (int star = 0; star < 5; ++star) KavoManager::instance->InitHumanPolice();

    const bench::Cost cost = bench::Measure(state, frame);
    bench::AtLeast(25, "x real time", "Simulating the free mode", 1000.0 * time::kDefaultStep / cost.milliseconds);
    bench::Note("allocations", "  in a frame", cost.allocations);

    const auto draw = [&] {
        frame();
        render::DrawUnseen();
    };
    draw();
    bench::AtMost(20, "ms", "A drawn frame of the free mode", bench::Measure(200, draw).milliseconds);
    bench::Note("triangles", "  in it", render::LastFrame().triangles);
}
BENCHMARK(FreeMode)->Iterations(300);

}  // namespace
