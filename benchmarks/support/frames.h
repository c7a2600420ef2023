#pragma once

#include <functional>
#include <string>

#include <benchmark/benchmark.h>

// The two figures of a whole scene: how fast it simulates, and how long a frame of it takes to draw.
namespace bench {

/// Times `frame`, which runs one frame of game time, in the benchmark's loop against `leastTimesRealTime`, and notes
/// what it allocates.
void SimulatedFrame(benchmark::State& state, double leastTimesRealTime, std::string what,
                    const std::function<void()>& frame);
/// Runs and draws `frame` 200 times against `mostMilliseconds`, after one to warm up, and notes the triangles drawn.
void DrawnFrame(double mostMilliseconds, std::string what, const std::function<void()>& frame);

}  // namespace bench
