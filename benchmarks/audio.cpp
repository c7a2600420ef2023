/*
 * Times game frames in which a hundred looping engine sounds play while a recorder takes the mixed
 * sound, then times loading a piece of music by itself.
 */
#include "engine/audio/audio.h"

#include "content/sound/sounds.h"
#include "engine/scene/scene.h"
#include "support/figures.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using content::ClipOf;
using content::Sound;

void FrameOfManySounds(benchmark::State& state) {
    Sandbox game;
    audio::Recorder recorder;
    const SoundSettings motor{
        .clip = ClipOf(Sound::CarEngine), .looping = true, .playsOnEnable = true, .reach = Reach::Point};
    for (int i = 0; i < 100; ++i) CreateObject("Car", kRight * static_cast<float>(i)).Add<SoundSource>(motor);

    // Holds one game frame of sound, at two floats for each of the recorder's frames: with 48,000
    // of those and 50 game frames a second it would be 1,920 floats.
    std::vector<float> samples(2 * audio::Recorder::kFramesPerSecond / time::kDefaultFrameRate);
    const auto mixFrame = [&] {
        game.RunFrames();
        recorder.Take(samples);
    };
    // These ten frames go unreported, so that first-time costs stay out of the zero-allocation
    // limit.
    bench::Measure(10, mixFrame);
    const bench::Cost frame = bench::Measure(state, mixFrame);
    bench::AtMost(1, "ms", "A frame of 100 engines, with the device's mixing", frame.milliseconds);
    bench::AtMost(0, "allocations", "  in that frame", frame.allocations);

    const Asset<SoundClip> music = ClipOf(Sound::CityMusic);
    bench::Note("ms", "Loading the longest piece of music", bench::Measure(5, [&] { music->Load(); }).milliseconds);
}
BENCHMARK(FrameOfManySounds)->Iterations(500);

}  // namespace
