/*
 * Measures the game's sounds as they come out of their clips: peaks, audibility, clean ends or
 * loop seams, and how loud music is against action and ambience. Clips are unpacked into float
 * channels first, so that the synth's own loudness measure can judge them. The last test goes
 * further and records the live mix, with loud effects played over music.
 */
#include "content/sound/sounds.h"

#include <set>

#include <gtest/gtest.h>

#include "content/sound/recipe.h"
#include "content/sound/synth/mastering.h"
#include "engine/scene/scene.h"
#include "support/ears.h"
#include "support/sandbox.h"

namespace {

using namespace content;
using namespace engine;

/// A baked clip, as the game would load it.
synth::Channels Load(const SoundClip& clip) {
    const Waveform waveform = clip.Load();
    synth::Channels channels(waveform.channels, {std::vector<float>(waveform.FrameCount())});
    // Samples are interleaved: in stereo, sample 5 belongs to channel 5 % 2 = 1 at frame 5 / 2 =
    // 2. Dividing by 32768 maps 16-bit values to -1 up to just below 1.
    for (std::size_t i = 0; i < waveform.samples.size(); ++i)
        channels[i % channels.size()].samples[i / channels.size()] = waveform.samples[i] / 32768.f;
    return channels;
}

/// How sharply the wave bends at sample `at` of a loop, which a click makes stand out even among loud low tones.
float Kink(const std::vector<float>& loop, std::size_t at) {
    const std::size_t size = loop.size();
    // Indices wrap, so the ends of the loop count as neighbours. Adding size before taking 1 away
    // keeps the unsigned index from underflowing at 0.
    return std::abs(loop[(at + size - 1) % size] - 2 * loop[at % size] + loop[(at + 1) % size]);
}

// Compares the bends at the first and last sample with the sharpest of the 399 samples next to
// each, and allows a fifth more. Judging by the neighbourhood lets a harsh sound pass and still
// catches a click in a soft one. The loop must be longer than 400 samples, or the index from the
// end would underflow.
void ExpectNoClickAtTheSeam(const std::vector<float>& loop) {
    constexpr std::size_t kNearby = 400;
    float sharpestNearby = 0;
    for (std::size_t away = 1; away < kNearby; ++away)
        sharpestNearby = std::max({sharpestNearby, Kink(loop, away), Kink(loop, loop.size() - 1 - away)});
    EXPECT_LE(std::max(Kink(loop, 0), Kink(loop, loop.size() - 1)), 1.2f * sharpestNearby);
}

TEST(Sounds, EachHasOneRecipeAndANameOfItsOwn) {
    std::set<std::string> names;
    for (int sound = 0; sound < static_cast<int>(Sound::Count); ++sound) names.insert(RecipeOf(Sound{sound}).name);
    // The set drops duplicates, so two sounds sharing a name would make it smaller than the list
    // of recipes.
    EXPECT_EQ(names.size(), AllRecipes().size());
}

TEST(Sounds, NoneClipsOrClicks) {
    Sandbox game;
    for (const Recipe& recipe : AllRecipes()) {
        SCOPED_TRACE(recipe.name);
        for (const Asset<SoundClip>& take : Takes(recipe.sound)) {
            for (const auto& [samples] : Load(*take)) {
                const auto [lowest, highest] = std::ranges::minmax(samples);
                EXPECT_LE(std::max(-lowest, highest), synth::FromDecibels(-1));
                EXPECT_GT(highest, 0.03f) << "it can hardly be heard";
                if (recipe.loops) {
                    ExpectNoClickAtTheSeam(samples);
                } else {
                    EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), 0.002f);
                }
            }
        }
    }
}

TEST(Sounds, MusicSitsUnderTheActionAndOverTheAmbience) {
    Sandbox game;
    const auto loudness = [](Sound sound) { return synth::Loudness(Load(*ClipOf(sound))); };
    // Zero is a ceiling here: a sound measuring above it would not raise the minimum.
    double quietestAction = 0;
    for (const Sound action : {Sound::Pistol, Sound::Punch, Sound::Explosion, Sound::CarCrash, Sound::Victory})
        quietestAction = std::min(quietestAction, loudness(action));
    const double streets = loudness(Sound::Streets);

    for (const Recipe& piece : Music()) {
        const double music = loudness(piece.sound);
        EXPECT_LT(music, quietestAction - 1.5) << piece.name;
        EXPECT_GT(music, streets + 6) << piece.name;
    }
}

TEST(Sounds, AFightOverMusicReachesTheSpeakersWithoutClipping) {
    Sandbox game;
    Ears ears{game};
    auto& source =
        CreateObject("Source").Add<SoundSource>(SoundSettings{.clip = ClipOf(Sound::CityMusic), .playsOnEnable = true});
    const float music = ears.Listen(1.f).Level();
    EXPECT_GT(music, 0.02f);

    for (const Sound sound : {Sound::BigExplosion, Sound::Shotgun, Sound::CarCrash}) source.PlayOnce(ClipOf(sound));
    const Recording fight = ears.Listen(0.5f);
    EXPECT_GT(fight.Level(), 2 * music);
    EXPECT_LE(fight.Peak(), 1.01f);
}

}  // namespace
