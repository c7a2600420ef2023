#pragma once

#include "engine/math/random.h"
#include "support/playtest.h"

/// Does at random whatever a player or the desktop can do: keys, the mouse, fingers, any button that shows, losing the
/// focus, resizing. It fails the test on a screen that stands still and offers nothing to press.
class Monkey {
public:
    Monkey(Playtest& played, std::uint64_t seed) : game(played), whims(seed) {}

    /// Ends sooner if the game quits.
    void Play(float seconds);

private:
    void Act();
    void WorkAKey();
    void WorkAFinger();
    void TapAButton();
    engine::Vec2 AnyPixel();

    Playtest& game;
    engine::RandomStream whims;
    std::vector<engine::Key> heldKeys;
    bool isFingerDown = false;
};

/// 1, unless the environment variable KAVO_SOAK says by how much the tests of endurance are to be lengthened.
int SoakFactor();
