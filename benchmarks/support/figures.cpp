/*
 * Turns timed calls into a table of figures. The replaced malloc family raises a counter for the
 * calling thread, a stopwatch reads that counter and the clock around each call, and the reporting
 * functions append rows to one shared list. `main` prints the list after the benchmarks have run,
 * so the rows appear in the order in which they were reported.
 */
#include "support/figures.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <vector>

#include <fmt/core.h>

namespace {

// Per thread, so that other threads' allocations stay out of a measurement. `constinit` rules out
// initialisation at run time, which matters because malloc may run before the constructors of this
// program do.
constinit thread_local std::size_t allocationCount = 0;

struct Figure {
    std::string what;
    std::string measured;
    std::string target;
    bool met = true;
};

std::vector<Figure> figures;

class Stopwatch {
public:
    // Reserving up front keeps the growth of the vector from disturbing the heap between samples.
    explicit Stopwatch(std::size_t iterations) { samples.reserve(iterations); }

    void Time(const std::function<void()>& work) {
        // The counter is read outside the clock's span, and the sample is stored after both
        // readings, so the bookkeeping counts towards neither.
        const std::size_t allocationsBefore = allocationCount;
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        allocations += allocationCount - allocationsBefore;
        samples.push_back(elapsed.count());
    }

    bench::Cost Result() {
        // Sorting makes the middle element the median; of 200 samples it is the one at index 100,
        // the upper of the two middle ones. Without samples `at` throws.
        std::ranges::sort(samples);
        return {samples.at(samples.size() / 2), static_cast<double>(allocations) / static_cast<double>(samples.size())};
    }

private:
    std::vector<double> samples;
    std::size_t allocations = 0;
};

std::string Amount(double value, const std::string& unit) {
    // Three significant digits would show 1234.6 as 1.23e+03, so from 1000 up the value is rounded
    // to a whole number: 1235.
    return value >= 1000.0 ? fmt::format("{:.0f} {}", value, unit) : fmt::format("{:.3g} {}", value, unit);
}

void PrintFigures() {
    std::size_t width = 0;
    for (const Figure& figure : figures) width = std::max(width, figure.what.size());
    fmt::print("\n{:<{}}  {:<20}{}\n", "", width, "measured", "target");
    for (const auto& [what, measured, target, met] : figures) {
        fmt::print("{:<{}}  {:<20}{:<28}{}\n", what, width, measured, target, met ? "" : "MISSED");
    }
}

}  // namespace

// Counting at the level of the C library also catches the libraries that do not allocate with `new`.
#ifndef __SANITIZE_ADDRESS__
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);

void* malloc(std::size_t size) {
    return ++allocationCount, __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    return ++allocationCount, __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) {
    return ++allocationCount, __libc_realloc(memory, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return ++allocationCount, __libc_memalign(alignment, size);
}
// Counted once, by the call to `aligned_alloc` above.
int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
    *memory = aligned_alloc(alignment, size);
    return *memory ? 0 : ENOMEM;
}
}
#endif

namespace bench {

Cost Measure(benchmark::State& state, const std::function<void()>& work) {
    Stopwatch stopwatch{static_cast<std::size_t>(state.max_iterations)};
    for ([[maybe_unused]] auto iteration : state) stopwatch.Time(work);
    return stopwatch.Result();
}

Cost Measure(int iterations, const std::function<void()>& work) {
    Stopwatch stopwatch{static_cast<std::size_t>(iterations)};
    for (int i = 0; i < iterations; ++i) stopwatch.Time(work);
    return stopwatch.Result();
}

void AtMost(double target, std::string unit, std::string what, double measured) {
    // The limit itself passes, so a target of 0 is met by a measured 0.
    figures.push_back({std::move(what), Amount(measured, unit), "at most " + Amount(target, unit), measured <= target});
}

void AtLeast(double target, std::string unit, std::string what, double measured) {
    figures.push_back(
        {std::move(what), Amount(measured, unit), "at least " + Amount(target, unit), measured >= target});
}

void Note(std::string unit, std::string what, double measured) {
    // The target stays empty and `met` keeps its default, so the row is never marked as missed.
    figures.push_back({std::move(what), Amount(measured, unit)});
}

}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintFigures();
}
