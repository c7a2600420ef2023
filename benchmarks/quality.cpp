/*
 * Compares the cost of a drawn frame of the city at four quality levels. Each level is switched
 * on, gets one frame outside the measurement and is then timed over 100; the last line divides the
 * first level's median by the last one's.
 */
#include <array>

#include "engine/render/drawing.h"
#include "game/core/quality/quality_manager.h"
#include "support/city_walk.h"
#include "support/figures.h"

namespace {

using KavoGame::GlobalComponent::Quality::QualityManager;

void QualityLevels(benchmark::State& state) {
    constexpr std::array kNames{"Low", "Mid", "High", "Ultra"};
    constexpr int kFrames = 100;
    CityWalk game{"Main Street"};
    const auto drawNext = [&] {
        game.RunFrames();
        engine::render::DrawUnseen();
    };

    std::array<double, kNames.size()> costs{};
    for ([[maybe_unused]] const auto once : state) {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            QualityManager::ChangeQuality(QualityManager::LowQualityLevelIndex + static_cast<int>(i), true);
            // This untimed frame keeps the switch itself out of the median.
            drawNext();
            costs[i] = bench::Measure(kFrames, drawNext).milliseconds;
            bench::Note("ms", fmt::format("A frame in the city at quality {}", kNames[i]), costs[i]);
        }
    }
    bench::AtMost(0.5, "x", "  Low against Ultra", costs.front() / costs.back());
}
BENCHMARK(QualityLevels)->Iterations(1);

}  // namespace
