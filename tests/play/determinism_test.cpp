/*
 * Plays the same game more than once in one process and compares exact written records of the
 * world, so a result that hangs on anything but the seed and the input shows up as a differing
 * line. In each test a lambda builds a fresh Playtest, drives it and hands back what
 * StateAfterPlaying wrote, and ExpectSame sets two such lists side by side. The game dies with the
 * lambda, so nothing but strings outlives a run.
 */
#include "content/game.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "support/monkey.h"

namespace {

using namespace engine;

/// Plays the same keys and mouse every time, and then writes down every object, exactly.
std::vector<std::string> StateAfterPlaying(Playtest& game) {
    game.KeyDown(Key::W);
    for (const Key key : {Key::Space, Key::D, Key::Space, Key::A}) {
        game.MouseBy({40.f, 5.f});
        game.Hold(key, 0.7f);
    }

    // The next random number tells whether both runs drew equally often, even when all objects
    // agree.
    std::vector<std::string> state{fmt::format("The next random number is {}", Random().Bits())};
    FindObjectIf(Search::ActiveOnly, [&](Object& object) {
        const Vec3 at = object.Position();
        const Quat turn = object.Rotation();
        // Plain {} prints the shortest text that reads back as the same float, so even a
        // difference in the last bit changes the line.
        state.push_back(
            fmt::format("{} at {} {} {}, turned {} {} {}", object.Name(), at.x, at.y, at.z, turn.x, turn.y, turn.z));
        // Accepting no object keeps the search going through all active ones.
        return false;
    });
    return state;
}

void ExpectSame(const std::vector<std::string>& first, const std::vector<std::string>& second) {
    // Equal sizes make both iterators reach their ends together, so testing one is enough before
    // reading the other.
    ASSERT_EQ(first.size(), second.size());
    const auto [one, other] = std::ranges::mismatch(first, second);
    if (one != first.end()) ADD_FAILURE() << *one << "\nbut then\n" << *other;
}

/// Heaps up crates at random while Space is held.
class CrateRain final : public Component {
    void OnStep() override {
        if (!input::IsHeld(Key::Space)) return;
        Object& crate = CreateObject("Crate", kUp * 4.f + Random().InSphere() * 2.f, Random().Rotation());
        crate.Add<BoxCollider>(kOne);
        crate.Add<Body>();
    }
};

TEST(Determinism, TheSeedAloneDecidesHowCratesFall) {
    const auto play = [](std::uint64_t seed) {
        Playtest game{[] {
                          Object& ground = CreateObject("Ground");
                          ground.Add<BoxCollider>(Vec3{50.f, 1.f, 50.f});
                          ground.Add<CrateRain>();
                      },
                      {.seed = seed}};
        return StateAfterPlaying(game);
    };
    const std::vector<std::string> first = play(5);
    // Guards against two nearly empty worlds agreeing: Space is held for 2 x 0.7 seconds, and each
    // step of that adds a crate.
    ASSERT_GT(first.size(), 50u);
    EXPECT_NE(first, play(6));
    ExpectSame(first, play(5));
}

TEST(Determinism, MinutesOfRandomPlayEndTheSameTwice) {
    for (const std::string scene : {"FreeMode", "Game"}) {
        const auto play = [&] {
            Playtest game{scene, {.seed = 3}};
            Monkey monkey{game, 3};
            for (int second = 0; second < (SoakFactor() > 1 ? 300 : 40); ++second) {
                // FreeMode plays in the scene GamePlay, Game in its own. The monkey may wander off
                // or quit, so this brings it back before each second of play.
                if (game.HasQuit() || scenes::CurrentName() != (scene == "Game" ? "Game" : "GamePlay")) game.Restart();
                monkey.Play(1.f);
            }
            return game.HasQuit() ? std::vector<std::string>{} : StateAfterPlaying(game);
        };
        ExpectSame(play(), play());
    }
}

class EveryScene : public testing::TestWithParam<std::string> {};

TEST_P(EveryScene, PlaysTheSameTwice) {
    const auto play = [] {
        Playtest game{GetParam()};
        return StateAfterPlaying(game);
    };
    ExpectSame(play(), play());
}

std::vector<std::string> SceneNames() {
    GameDefinition game = content::Game();
    game.shortcuts.clear();
    return game.StartNames();
}

INSTANTIATE_TEST_SUITE_P(Determinism, EveryScene, testing::ValuesIn(SceneNames()));

}  // namespace
