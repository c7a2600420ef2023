/*
 * Takes a full screen apart into its costs: running a frame, making the triangles, asking whether
 * a button can be reached, and drawing. Each stage has its own figure, so a slowdown can be traced
 * to one of them. The stages share one canvas, which is switched off only for the last comparison.
 */
#include "content/screens/kit/kit.h"
#include "content/screens/sample_screen.h"
#include "engine/host/screen.h"
#include "engine/render/drawing.h"
#include "engine/ui/internal/frame.h"
#include "engine/ui/queries.h"
#include "support/figures.h"
#include "support/playtest.h"

namespace {

using namespace engine;
using namespace content::screens;

void BusyScreen(benchmark::State& state) {
    Playtest game{[] { AddSampleScreen(AddCanvas("Canvas")); }};
    Object& canvas = *FindObject("Canvas");
    ui::Text& coins = *canvas.FindInTree("Counter")->GetInChildren<ui::Text>();
    Object& button = *canvas.FindInTree("PLAY");
    game.MouseTo(game.Locate("PLAY"));

    int frames = 0;
    const auto runFrame = [&] {
        // A new number each frame keeps the text from staying as it was; the remainder holds it to
        // three digits.
        coins.SetNumber(++frames % 1'000);
        game.RunFrames();
    };
    // A thousand frames show each number from 0 to 999 once, and paint it, before allocations are
    // counted.
    bench::Measure(1'000, [&] { runFrame(), ui::Paint(); });
    const bench::Cost frame = bench::Measure(state, runFrame);
    const bench::Cost painting = bench::Measure(500, ui::Paint);
    bench::AtMost(0.05, "ms", "A frame of a full screen whose counter changes, undrawn", frame.milliseconds);
    bench::AtMost(0.3, "ms", "  making its triangles", painting.milliseconds);
    bench::AtMost(0, "allocations", "  in both", frame.allocations + painting.allocations);
    bench::Note("ms", "  asking whether a button can be reached",
                bench::Measure(500, [&] { ui::IsReachable(button); }).milliseconds);

    const auto draw = [] { return bench::Measure(30, [] { screen::TakePicture(); }).milliseconds; };
    const double withScreen = draw();
    // Read before the next draw, which replaces these statistics.
    bench::AtMost(12, "draw calls", "  drawing it", render::LastFrame().drawCalls);
    canvas.SetActive(false);
    // The canvas is off by now, so the second timing covers the rest of the picture: 5 ms with it
    // and 3 ms without leave 2 ms for the screen.
    bench::AtMost(3, "ms", "  drawing it at 1280 x 720", withScreen - draw());
}
BENCHMARK(BusyScreen)->Iterations(1'000);

}  // namespace
