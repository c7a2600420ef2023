/*
 * Times a simulated second of a street crowd, first one crowd and then four, to check that the
 * cost grows little faster than the number of people.
 */
#include "support/figures.h"
#include "support/street.h"

namespace {

using namespace engine;

/// Milliseconds for a second of `crowds` times 20 fighters and 30 strollers, each crowd in a quarter of its own.
double SimulateCrowds(int crowds) {
    constexpr Vec3 kQuarters[] = {{20.f, 0.f, 20.f}, {-60.f, 0.f, 20.f}, {20.f, 0.f, -70.f}, {-60.f, 0.f, -70.f}};
    constexpr float kTireless = 1e6f;
    Street game;
    // `crowds` may be at most 4, the number of quarters.
    for (const Vec3& quarter : std::span{kQuarters}.first(static_cast<std::size_t>(crowds))) {
        Street::StartBrawl(10, quarter, kTireless);
        // Three rows of ten: stroller 17 starts 21 along and 42 beyond the quarter's origin.
        for (int i = 0; i < 30; ++i) {
            // Out of earshot, and walking along the row of fighters.
            const Vec3 place =
                quarter + Vec3{3.f * static_cast<float>(i % 10), 0.f, 40.f + 2.f * static_cast<float>(i / 10)};
            // The walk is 60 long and 18 seconds are simulated, so only someone faster than 3.3 a
            // second would arrive before the end.
            Street::AddPedestrian(content::people::kCivilians[i % 10], place).SetMovePoint(place + kRight * 60.f);
        }
    }
    game.Wait(3.f);
    const bench::Cost second = bench::Measure(15, [&] { game.Wait(1.f); });
    // These counts show whether the crowd has thinned out, which would make the timing look better
    // than it is.
    bench::Note("armed", "  people at the end", static_cast<double>(FindComponents<Street::NPC>().size()));
    bench::Note("strolling", "  people at the end", static_cast<double>(FindComponents<Street::DummyNPC>().size()));
    bench::Note("allocations", "  in a second", second.allocations);
    return second.milliseconds;
}

void Crowds(benchmark::State& state) {
    for (auto _ : state) {
        const double one = SimulateCrowds(1);
        bench::AtLeast(20, "x real time", "20 fighting NPCs and 30 pedestrians, undrawn", 1000 / one);
        // Exact proportion would give 4; the limit leaves a quarter more.
        bench::AtMost(5, "x the cost", "Four times as many", SimulateCrowds(4) / one);
    }
}
BENCHMARK(Crowds)->Iterations(1);

}  // namespace
