/*
 * Measures how long the city takes to load, how much its baked data weighs on disk, and what it
 * costs to draw along a fixed flight. A frame counter moves the camera, not the clock, so a slow
 * machine sees the same views as a fast one. Drawing is called explicitly after each game frame
 * and is part of the measured time.
 */
#include "content/city/city.h"

#include <utility>

#include "content/art/lighting.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "support/figures.h"
#include "support/sandbox.h"

namespace {

using namespace engine;

constexpr int kFrames = 400;

/// Through the old town, across the plaza, between the towers, down to the harbour, and back over the roofs.
constexpr Vec3 kRoute[] = {
    {-222.f, 2.5f, 120.f}, {-222.f, 2.5f, -133.f}, {-43.f, 2.5f, -133.f},  {-43.f, 2.5f, 43.f},   {133.f, 2.5f, 43.f},
    {133.f, 2.5f, -220.f}, {133.f, 45.f, -300.f},  {-130.f, 40.f, -220.f}, {-130.f, 70.f, 130.f}, {-40.f, 165.f, 60.f},
};

/// `progress` runs from 0 to 1.
void Fly(Object& camera, float progress) {
    // Ten points make nine legs: a progress of 0.5 gives 4.5, halfway between points 4 and 5. It
    // has to stay below 1, since leg 9 would need an eleventh point; the caller's largest value is
    // 399/400.
    const float legs = progress * static_cast<float>(std::size(kRoute) - 1);
    const int leg = FloorToInt(legs);
    const Vec3 position = Lerp(kRoute[leg], kRoute[leg + 1], legs - static_cast<float>(leg));
    // The direction is flattened so that a climbing leg does not tilt the view. The tilt comes
    // from height alone: 1 degree at 2.5 m, 18 at 45 m, and 25 from 62.5 m up.
    const Quat heading = LookRotation(Flat(kRoute[leg + 1] - kRoute[leg]));
    camera.SetPositionAndRotation(position, heading * Euler(std::min(position.y * 0.4f, 25.f), 0.f, 0.f));
}

void CityLoad(benchmark::State& state) {
    Sandbox game;
    // A second iteration would add another city to the same sandbox, hence the single one below.
    const bench::Cost load = bench::Measure(state, [&] {
        content::city::AddCity();
        game.RunFrames();
    });
    bench::AtMost(500, "ms", "Loading the city", load.milliseconds);

    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{files::DataFolder() / "baked"}) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    bench::AtMost(30, "MB", "All baked data", static_cast<double>(bytes) / 1e6);
}
BENCHMARK(CityLoad)->Iterations(1);

void CityFlyThrough(benchmark::State& state) {
    Sandbox game{[] {
        content::AddLateAfternoon();
        content::city::AddCity();
        CreateObject("Camera").Add<Camera>();
    }};
    game.RunFrames();
    int frame = 0;
    render::Statistics most;
    const auto drawNext = [&] {
        Fly(Camera::Main()->Self(), static_cast<float>(frame++ % kFrames) / kFrames);
        game.RunFrames();
        render::DrawUnseen();
        // The two maxima are kept apart and may come from different frames.
        most = {std::max(most.triangles, render::LastFrame().triangles),
                std::max(most.drawCalls, render::LastFrame().drawCalls)};
    };
    drawNext();
    // Reading the figure also clears it, so that this costly first frame does not count as the
    // busiest one of the flight.
    bench::Note("triangles", "The first frame in the city, which draws the distant shadows",
                std::exchange(most, {}).triangles);

    bench::AtMost(12, "ms", "A frame of the flight through the city", bench::Measure(state, drawNext).milliseconds);
    bench::AtMost(60'000, "triangles", "  in its busiest frame", most.triangles);
    bench::AtMost(150, "draw calls", "  in its busiest frame", most.drawCalls);
}
BENCHMARK(CityFlyThrough)->Iterations(kFrames);

}  // namespace
