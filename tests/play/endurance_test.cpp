// What the whole game must stand. KAVO_SOAK=20 makes these twenty times as long.

#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include "content/game.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/render/drawing.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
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

/// Each scene in turn, each for a few frames.
void Tour(Playtest& game, bool drawn) {
    for (const char* scene : {"Garage", "GamePlay", "BonusGame", "Game", "MainMenu"}) {
        scenes::Load(scene);
        game.RunFrames(5);
        if (drawn) render::DrawUnseen();
    }
}

/// 0 under the address sanitizer, which looks for leaks itself.
std::size_t HeapBytes() {
    return mallinfo2().uordblks + mallinfo2().hblkhd;
}

struct Census {
    int objects = 0;
    std::size_t bodies = FindComponents<Body>(Search::InactiveToo).size();
    std::size_t soundSources = FindComponents<SoundSource>(Search::InactiveToo).size();
    int meshes = Mesh::Count();
    int textures = Texture::Count();
    int glObjects = 0;
    int glObjectsOfAssets = render::ObjectsOfAssets();

    Census() {
        FindObjectIf(Search::InactiveToo, [&](Object&) { return ++objects < 0; });
        for (GLuint name = 1; name < 20'000; ++name) {
            glObjects += glIsTexture(name) + glIsBuffer(name) + glIsFramebuffer(name) + glIsRenderbuffer(name) +
                         glIsVertexArray(name) + glIsProgram(name) + glIsShader(name);
        }
    }
};

TEST(Endurance, SceneChangesLeaveNothingBehind) {
    Playtest game{std::string{"MainMenu"}, {.screenSize = {320, 180}}};
    Tour(game, true);
    Tour(game, true);
    const Census early;
    for (int i = 0; i < 2 * SoakFactor(); ++i) Tour(game, true);
    const Census late;

    EXPECT_EQ(late.objects, early.objects);
    EXPECT_EQ(late.bodies, early.bodies);
    EXPECT_EQ(late.soundSources, early.soundSources);
    EXPECT_EQ(late.meshes, early.meshes);
    EXPECT_EQ(late.textures, early.textures);
    // A mesh or texture reaches the device when it is first drawn, and stays there while it is kept. The cars, people,
    // tints and scenery of the city are kept for the run, and which of them have been seen by then is a matter of
    // chance; so the device may only gain copies of what was already there, and nothing else.
    EXPECT_EQ(late.glObjects - late.glObjectsOfAssets, early.glObjects - early.glObjectsOfAssets);
}

TEST(Endurance, SceneChangesLeaveNoMemoryBehind) {
    // Unseen, for the memory of a run that draws grows by chance for a while: the software renderer keeps what it has
    // compiled for each way of drawing that it has met, and a model keeps its triangles once it has been seen.
    Playtest game{std::string{"MainMenu"}, {.screenSize = {320, 180}}};
    Tour(game, false);
    Tour(game, false);
    const std::size_t early = HeapBytes();
    for (int i = 0; i < 2 * SoakFactor(); ++i) Tour(game, false);

    EXPECT_LE(HeapBytes(), early + 64'000);
}

}  // namespace
