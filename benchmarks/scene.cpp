/*
 * Measures a frame over a crowd in which one object in ten moves, then again with a second,
 * inactive crowd ten times as large. The second median is divided by the first, so the first
 * measurement has to come before the sleepers exist.
 */
#include "engine/scene/scene.h"

#include "support/figures.h"
#include "support/sandbox.h"

namespace {

using namespace engine;

class Drifter final : public Component {
    void OnFrame() override { Self().Move(kForward * time::Delta()); }
};

void AddCrowd(Object& parent, int count, int moving) {
    for (int i = 0; i < count; ++i) {
        Object& object = parent.AddChild("Member", kRight * static_cast<float>(i));
        // With 10,000 objects and 1,000 movers the step is 10, so members 0, 10, 20 and so on
        // drift. `moving` must lie between 1 and `count`, or the remainder divides by zero.
        if (i % (count / moving) == 0) object.Add<Drifter>();
    }
}

void FrameOfManyObjects(benchmark::State& state) {
    Sandbox game{[] { AddCrowd(CreateObject("Crowd"), 10'000, 1'000); }};
    game.RunFrames(10);
    const bench::Cost frame = bench::Measure(state, [&] { game.RunFrames(); });
    bench::AtMost(0.3, "ms", "A frame of 10,000 objects, 1,000 of them moving", frame.milliseconds);
    bench::AtMost(0, "allocations", "  in that frame", frame.allocations);

    Object& sleepers = CreateObject("Sleepers");
    AddCrowd(sleepers, 100'000, 100'000);
    game.RunFrames();
    sleepers.SetActive(false);
    game.RunFrames(10);
    const bench::Cost withSleepers = bench::Measure(2'000, [&] { game.RunFrames(); });
    bench::AtMost(1.2, "times", "  with 100,000 inactive movers more", withSleepers.milliseconds / frame.milliseconds);
}
BENCHMARK(FrameOfManyObjects)->Iterations(2'000);

}  // namespace
