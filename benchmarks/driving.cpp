#include "support/driving.h"

#include "support/figures.h"

namespace {

using namespace engine;

void DrivenCar(benchmark::State& state) {
    constexpr int kSteps = 2000;
    Driving game;
    const auto step = [&] { game.RunFrames(); };
    const bench::Cost standing = bench::Measure(kSteps, step);

    game.Take(game.ParkSaloon());
    game.KeyDown(Key::W);
    game.KeyDown(Key::D);
    bench::Measure(kSteps, step);
    const bench::Cost driving = bench::Measure(state, step);
    // The player's own step and animator rest at the wheel, so the difference would flatter the car.
    bench::AtMost(0.03, "ms", "A whole frame of driving a car in an empty yard", driving.milliseconds);
    bench::Note("ms", "  and of standing there", standing.milliseconds);
    bench::Note("allocations", "  in a frame of driving, from sector to sector", driving.allocations);
}
BENCHMARK(DrivenCar)->Iterations(2000);

}  // namespace
