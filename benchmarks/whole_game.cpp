// The game as it is played: how even its frames are, what it keeps in memory, and how long its scenes take to come.

#include <algorithm>
#include <chrono>

#include "content/game.h"
#include "content/quests/story.h"
#include "engine/render/drawing.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "game/core/quality/quality_manager.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/spawning/kavo_manager.h"
#include "support/courier.h"
#include "support/figures.h"
#include "support/on_mission.h"
#include "support/virtual_display.h"

namespace {

using namespace engine;
using KavoGame::GlobalComponent::Quality::QualityManager;
using Clock = std::chrono::steady_clock;

/// Draws, and times from the end of one frame to the end of the next.
class Stopwatch {
public:
    // The first call only sets the starting point, so n calls leave n - 1 samples. Whatever the
    // caller does between two calls is part of the sample.
    void EndFrame() {
        render::DrawUnseen();
        const Clock::time_point now = Clock::now();
        if (last) milliseconds.push_back(std::chrono::duration<double, std::milli>{now - *last}.count());
        last = now;
    }
    std::size_t Frames() const { return milliseconds.size(); }

    // Sorts the samples in place and needs at least one. Of 1,000 it takes index 500 as the
    // median, index 990 as the 99th percentile and the last as the longest.
    void Report(const std::string& what) {
        std::ranges::sort(milliseconds);
        bench::AtMost(20, "ms", what + ": the median frame", milliseconds[Frames() / 2]);
        bench::AtMost(33, "ms", "  the 99th percentile", milliseconds[Frames() * 99 / 100]);
        bench::Note("ms", "  the longest", milliseconds.back());
    }

private:
    std::optional<Clock::time_point> last;
    std::vector<double> milliseconds;
};

void DriveAcrossTheCity(benchmark::State& state) {
    Courier game;
    const Courier::Quest& quest = game.Begin("CodeRed");
    game.DoWithoutHelp();
    QualityManager::ChangeQuality(QualityManager::HighQualityLevelIndex, true);
    QualityManager::SetCountVehicles(5);
    QualityManager::SetCountPedestrians(5);
    game.DoTask(quest);
    game.DoTask(quest);

    // Made after the preparatory tasks, so that their frames are not among the samples.
    Stopwatch watch;
    for ([[maybe_unused]] const auto once : state) {
        game.DriveTo(quest.GetQwestTarget()->Position(), [&] {
            watch.EndFrame();
            // Answers true once 1,500 intervals are recorded, which takes 1,501 frames because the
            // first one only starts the clock.
            return watch.Frames() >= 1500;
        });
    }
    watch.Report("A drive across the city at High quality");
}
BENCHMARK(DriveAcrossTheCity)->Iterations(1);

void RampageInFreeMode(benchmark::State& state) {
    OnMission game{"FreeMode"};
    game.Wait(10.f);
    game.KeyDown(Key::MouseLeft);
    Stopwatch watch;
    for ([[maybe_unused]] const auto once : state) {
        // Runs 1,001 frames to get 1,000 intervals.
        for (int frame = 0; frame <= 1000; ++frame) {
            const Object& hero = game.Hero().Self();
            // True at frames 100, 350, 600 and 850, so four cars appear in the run, each 12 units
            // ahead of where the hero stands at that moment.
            if (frame % 250 == 100)
                Spawn(game::KavoManager::instance->explosionCar, hero.PointToWorld(kForward * 12.f));
            game.MouseBy({4.f, 0.f});
            game.RunFrames();
            watch.EndFrame();
        }
    }
    watch.Report("Firing in free mode, with explosions");
}
BENCHMARK(RampageInFreeMode)->Iterations(1);

void SteadyFrames(benchmark::State& state) {
    for ([[maybe_unused]] const auto once : state) {
        for (const std::string scene : {"MainMenu", "FreeMode", "Game"}) {
            Playtest game{scene};
            game.Wait(60.f);
            // Only the allocations are reported. They are a mean, so a rare burst counts too: the
            // limit of 10 allows 30,000 over the 3,000 frames.
            const bench::Cost frame = bench::Measure(3000, [&] { game.RunFrames(); });
            bench::AtMost(10, "allocations", "A steady frame of " + scene, frame.allocations);
        }
    }
}
BENCHMARK(SteadyFrames)->Iterations(1);

void SceneLoads(benchmark::State& state) {
    std::pair<double, std::string> slowest;
    for ([[maybe_unused]] const auto once : state) {
        for (const SceneDefinition& scene : content::Game().scenes) {
            Playtest game;  // anew, so that nothing is cached
            scenes::Load(scene.name);
            // The clock covers the frame that follows the call to `Load`, not the call itself.
            // Pairs compare by their first member, so the larger time wins and brings its scene's
            // name along; the initial 0.0 gives way to the first scene.
            slowest = std::max(slowest, {bench::Measure(1, [&] { game.RunFrames(); }).milliseconds, scene.name});
        }
    }
    bench::AtMost(1000, "ms", "Loading the slowest scene, " + slowest.second, slowest.first);
}
BENCHMARK(SceneLoads)->Iterations(1);

// Starts the game in the background, waits eight seconds and reads its peak resident memory from
// /proc before ending it. `$2` is unquoted on purpose of splitting: "--scene Game" has to reach
// the program as two arguments. The closing `wait` holds the shell until the game is gone, while
// the profile folder still exists. The kernel gives the peak in kB, so 250000 becomes 250 MB. If
// the game has exited early there is no number to read and `stod` throws.
double PeakMegabytes(const std::string& options, const std::vector<std::string>& environment) {
    const TemporaryFolder profile;
    const std::string script =
        R"("$0" --profile "$1" $2 & sleep 8; awk '/VmHWM/ {print $2}' /proc/$!/status; kill $!; wait)";
    return std::stod(Process{{"sh", "-c", script, GameProgram(), profile.Path(), options}, environment}.Wait().output) /
           1000.0;
}

void Footprint(benchmark::State& state) {
    // Declared outside the loop so that the display outlasts the windowed runs that are given its
    // variable.
    const VirtualDisplay display;
    for ([[maybe_unused]] const auto once : state) {
        for (const std::string scene : {"FreeMode", "Game"}) {
            bench::AtMost(300, "MB", "Memory in " + scene, PeakMegabytes("--scene " + scene, {display.Variable()}));
            bench::AtMost(120, "MB", "  without a window", PeakMegabytes("--headless --scene " + scene, {}));
        }
    }

    // Adds the regular files below the data folder to the program's own size; directories are
    // passed over.
    std::uintmax_t bytes = std::filesystem::file_size(GameProgram());
    for (const auto& entry : std::filesystem::recursive_directory_iterator{files::DataFolder()}) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    bench::AtMost(50, "MB", "The installed game", static_cast<double>(bytes) / 1e6);
}
BENCHMARK(Footprint)->Iterations(1);

}  // namespace
