// What the whole game must stand. KAVO_SOAK=20 makes these twenty times as long.

#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include "content/game.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/render/drawing.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "support/monkey.h"

namespace {

using namespace engine;

class AMonkeyIn : public testing::TestWithParam<std::string> {};

TEST_P(AMonkeyIn, BreaksNothing) {
    constexpr float kSeconds = 30.f;
    for (int round = 0; round < 2 * SoakFactor() && !HasFailure(); ++round) {
        const std::uint64_t seed = 1 + static_cast<std::uint64_t>(round);
        SCOPED_TRACE(fmt::format("Seed {}", seed));
        Playtest game{GetParam(), {.touchControls = round % 2 == 1, .seed = seed}};
        Monkey{game, seed}.Play(kSeconds);
    }
}

/// Of the levels, only a few.
std::vector<std::string> Starts() {
    std::vector<std::string> names = content::Game().StartNames();
    std::erase_if(names, [](const std::string& name) {
        return name.starts_with("Level") && !name.ends_with('0') && !name.ends_with('5');
    });
    return names;
}

INSTANTIATE_TEST_SUITE_P(Endurance, AMonkeyIn, testing::ValuesIn(Starts()),
                         [](const auto& test) { return test.param; });

struct Census {
    int objects = 0;
    std::size_t bodies = FindComponents<Body>(Search::InactiveToo).size();
    std::size_t soundSources = FindComponents<SoundSource>(Search::InactiveToo).size();
    int glObjects = 0;
    /// 0 under the address sanitizer, which looks for leaks itself.
    std::size_t heapBytes = mallinfo2().uordblks + mallinfo2().hblkhd;

    Census() {
        FindObjectIf(Search::InactiveToo, [&](Object&) { return ++objects < 0; });
        for (GLuint name = 1; name < 20'000; ++name) {
            glObjects += glIsTexture(name) + glIsBuffer(name) + glIsFramebuffer(name) + glIsVertexArray(name);
        }
    }
};

TEST(Endurance, SceneChangesLeaveNothingBehind) {
    Playtest game{std::string{"MainMenu"}, {.screenSize = {320, 180}}};
    const auto tour = [&] {
        for (const char* scene : {"Garage", "GamePlay", "BonusGame", "Game", "MainMenu"}) {
            scenes::Load(scene);
            game.RunFrames(5);
            render::DrawUnseen();
        }
    };
    tour();
    tour();
    const Census early;
    for (int i = 0; i < 2 * SoakFactor(); ++i) tour();
    const Census late;

    EXPECT_EQ(late.objects, early.objects);
    EXPECT_EQ(late.bodies, early.bodies);
    EXPECT_EQ(late.soundSources, early.soundSources);
    // Which people and cars have been seen by then is a matter of chance, and each model is kept once it has been made.
    EXPECT_LE(late.glObjects, early.glObjects + 20);
    EXPECT_LE(late.heapBytes, early.heapBytes + 4'000'000);
}

}  // namespace
