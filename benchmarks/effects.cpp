/*
 * Times fifty fires being simulated but not drawn, and one explosion being drawn but not
 * simulated, so that neither cost hides in the other.
 */
#include "content/art/effects/effects.h"

#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/scene/scene.h"
#include "support/figures.h"
#include "support/sandbox.h"

namespace {

using namespace engine;

void ManyFires(benchmark::State& state) {
    Sandbox game{[] {
        for (int i = 0; i < 50; ++i) Spawn(content::effects::Fire(), kRight * static_cast<float>(i));
    }};
    // Lets the fires burn steadily before allocations are held to zero.
    game.Wait(10.f);
    const bench::Cost frame = bench::Measure(state, [&] { game.RunFrames(); });
    bench::Note("ms", "A frame of 50 fires, without drawing", frame.milliseconds);
    bench::AtMost(0, "allocations", "  in that frame", frame.allocations);
}
BENCHMARK(ManyFires)->Iterations(500);

void ExplosionCloseBy(benchmark::State& state) {
    Sandbox game{[] { CreateObject("Camera", {0.f, 3.f, -15.f}).Add<Camera>().background = Background::Color; }};
    Spawn(content::effects::BigExplosion());
    game.Wait(0.6f);  // fire and smoke together
    // One draw beforehand keeps first-use work out of the figure. No game frame runs from here on,
    // so each measured draw shows the same moment of the explosion.
    render::DrawUnseen();
    bench::Note("ms", "Drawing a vehicle's explosion from 15 m",
                bench::Measure(state, render::DrawUnseen).milliseconds);
    bench::AtMost(1, "draw calls", "  for all its layers", render::LastFrame().drawCalls);
}
BENCHMARK(ExplosionCloseBy)->Iterations(100);

}  // namespace
