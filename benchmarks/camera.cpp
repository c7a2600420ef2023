/*
 * Times whole frames of the camera yard while D is held down, after two seconds of play that keep
 * the start and the first movement out of the limits on time and allocations.
 */
#include "engine/input/key.h"
#include "game/camera_input/input/input_manager.h"
#include "support/camera_yard.h"
#include "support/figures.h"
#include "support/playtest.h"

namespace {

void InputAndCamera(benchmark::State& state) {
    CameraYard yard;
    Playtest game{[&] { yard.Build(true); }};
    game.KeyDown(engine::Key::D);
    game.Wait(2.f);

    const bench::Cost frame = bench::Measure(state, [&] { game.RunFrames(); });
    bench::AtMost(0.05, "ms", "A whole frame of controls, input and camera", frame.milliseconds);
    bench::AtMost(0, "allocations", "The same frame", frame.allocations);
}
BENCHMARK(InputAndCamera)->Iterations(1000);

}  // namespace
