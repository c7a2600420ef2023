/*
 * Fills the town to its limits of people and vehicles, calls in police, and then times simulated
 * and drawn frames of it.
 */
#include "content/game.h"
#include "game/mission/hud/status_bar.h"
#include "game/mission/spawning/ai_contoller.h"
#include "game/mission/spawning/kavo_manager.h"
#include "support/frames.h"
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
    // Held by reference, as the loop below compares counts that change while frames run. It ends
    // only once people and vehicles have both reached their limits.
    const AIContoller& town = *AIContoller::manager;
    while (town.currentHumans < town.maxHumans || town.currentVehicles < town.maxVehicles) frame();
    for (int star = 0; star < 5; ++star) KavoManager::instance->InitHumanPolice();

    bench::SimulatedFrame(state, 25, "Simulating the free mode", frame);
    bench::DrawnFrame(20, "A drawn frame of the free mode", frame);
}
BENCHMARK(FreeMode)->Iterations(300);

}  // namespace
