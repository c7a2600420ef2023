/*
 * Keeps a start and an optional stop time for each key in one shared table, and formats the lot on
 * request.
 */
#include "game/camera_input/utils/profiler.h"

#include "engine/base/per_run.h"
#include "game/core/dictionary.h"

namespace KavoGame::Character::Utils::Profiler {

namespace {

using Clock = std::chrono::steady_clock;

struct Stopwatch {
    Clock::time_point started;
    std::optional<Clock::time_point> stopped;
};

engine::PerRun<game::Dictionary<std::string, Stopwatch>> timeSegments;

}  // namespace

void Start(const std::string& key) {
    (*timeSegments)[key] = {Clock::now()};
}

void Stop(const std::string& key) {
    Stopwatch* const watch = timeSegments->Find(key);
    if (!watch) throw std::out_of_range(fmt::format("The time segment \"{}\" was never started", key));
    // A second stop changes nothing, so the first one counts until Start replaces the entry.
    if (!watch->stopped) watch->stopped = Clock::now();
}

std::vector<std::string> GetResults() {
    std::vector<std::string> lines;
    for (const auto& [key, watch] : *timeSegments) {
        // A running watch is measured up to now. Whole microseconds are kept, so 1999 prints as 1
        // ms and 1999 us.
        const auto elapsed = (watch.stopped.value_or(Clock::now()) - watch.started) / std::chrono::microseconds{1};
        lines.push_back(fmt::format("{} {} [ms] | {} [us]", key, elapsed / 1000, elapsed));
    }
    return lines;
}

}  // namespace KavoGame::Character::Utils::Profiler
