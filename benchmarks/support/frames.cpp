/*
 * Reports a scene's speed of simulation and its cost of drawing through the shared table of
 * figures, leaving what a frame consists of to the caller's function.
 */
#include "support/frames.h"

#include "engine/render/drawing.h"
#include "engine/scene/time.h"
#include "support/figures.h"

namespace bench {

using namespace engine;

void SimulatedFrame(benchmark::State& state, double leastTimesRealTime, std::string what,
                    const std::function<void()>& frame) {
    const Cost cost = Measure(state, frame);
    // Game time over measured time, both in milliseconds: a step of 0.02 s simulated in 0.5 ms
    // gives 40.
    AtLeast(leastTimesRealTime, "x real time", std::move(what), 1000.0 * time::kDefaultStep / cost.milliseconds);
    Note("allocations", "  in a frame", cost.allocations);
}

void DrawnFrame(double mostMilliseconds, std::string what, const std::function<void()>& frame) {
    const auto draw = [&] {
        frame();
        render::DrawUnseen();
    };
    draw();
    AtMost(mostMilliseconds, "ms", std::move(what), Measure(200, draw).milliseconds);
    Note("triangles", "  in it", render::LastFrame().triangles);
}

}  // namespace bench
