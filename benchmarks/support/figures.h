#pragma once

#include <functional>
#include <string>

#include <benchmark/benchmark.h>

// A benchmark sets up a scene, measures, and reports figures. They are printed beside their targets at the end.
//
//     void Frame(benchmark::State& state) {
//         Sandbox game{BuildCrowd};
//         const bench::Cost frame = bench::Measure(state, [&] { game.RunFrames(); });
//         bench::AtMost(0.3, "ms", "A frame of the crowd", frame.milliseconds);
//     }
//     BENCHMARK(Frame)->Iterations(500);
namespace bench {

/// Of one call.
struct Cost {
    double milliseconds = 0.0;  ///< the median
    double allocations = 0.0;   ///< the mean, of this thread's calls to malloc and its kin, the libraries' too
};

/// Calls `work` once for each of the benchmark's iterations. Warm it up first.
Cost Measure(benchmark::State& state, const std::function<void()>& work);
/// The same outside the benchmark's own loop: for the floor that a figure is compared with.
Cost Measure(int iterations, const std::function<void()>& work);

void AtMost(double target, std::string unit, std::string what, double measured);
void AtLeast(double target, std::string unit, std::string what, double measured);
/// A figure without a target.
void Note(std::string unit, std::string what, double measured);

}  // namespace bench
