/*
 * Drives a running game with random input until a time on the game's clock is reached or the game
 * quits. Each round of `Play` makes one move through `Act`, then runs a random number of frames so
 * that the move takes effect. The choices are drawn from one seeded stream, so an added or
 * reordered draw changes what follows it. Held keys and the one lasting finger are remembered
 * between rounds, because later moves release them.
 */
#include "support/monkey.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "content/screens/controls/key_map.h"
#include "engine/host/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/queries.h"

using namespace engine;

namespace {

// Leaves out a control that is interactive but has no point that a finger could reach.
std::vector<Vec2> ButtonsInReach() {
    std::vector<Vec2> points;
    for (const Ref<ui::Control>& control : FindComponents<ui::Control>()) {
        const std::optional<Vec2> point = control->IsInteractive() ? ui::ReachablePoint(control->Self()) : std::nullopt;
        if (point) points.push_back(*point);
    }
    return points;
}

}  // namespace

// `atoi` gives 0 for what is not a number, so "5" yields 5, while "0", "-3" and "abc" yield 1.
int SoakFactor() {
    const char* factor = std::getenv("KAVO_SOAK");
    return factor ? std::max(std::atoi(factor), 1) : 1;
}

void Monkey::Play(float seconds) {
    constexpr double kLongestWait = 12.0;
    const double end = game.Host().Clock() + seconds;
    double lastWayOut = game.Host().Clock();
    while (game.Host().Clock() < end && !game.HasQuit()) {
        // Running time or a reachable button counts as a way out, so the gap grows only while the
        // game stands still without one.
        if (time::Scale() > 0.f || !ButtonsInReach().empty()) lastWayOut = game.Host().Clock();
        // A fatal assertion returns from the function that it stands in, for which `Play` has to
        // return void.
        ASSERT_LT(game.Host().Clock() - lastWayOut, kLongestWait)
            << "No way out of " << scenes::CurrentName() << ", which shows "
            << testing::PrintToString(ui::VisibleTexts());
        Act();
        for (int frames = whims.Range(1, 15); frames > 0 && !game.HasQuit(); --frames) game.RunFrames();
    }
}

Vec2 Monkey::AnyPixel() {
    const float x = whims.Value();
    return Vec2{x, whims.Value()} * Vec2{screen::Size()};
}

void Monkey::Act() {
    constexpr std::array kSizes{Int2{1280, 720}, Int2{1024, 768}, Int2{2340, 1080}, Int2{640, 360}};
    // Each limit takes what those above it leave: in play, rolls 8 to 139 work a key, and on a
    // halted screen 60 to 139.
    const int roll = whims.Range(0, 200);
    // A screen that stands still is mostly buttons; in play, those lead out of it too soon.
    if (roll < (time::Scale() == 0.f ? 60 : 8)) return TapAButton();
    if (roll < 140) return WorkAKey();
    if (roll < 165) return game.MouseBy(whims.InCircle() * 300.f);
    if (roll < 192) return WorkAFinger();
    if (roll < 198) return game.Scroll(whims.Range(-2.f, 2.f));
    if (roll < 199) return game.Resize(whims.Pick(kSizes));
    game.LoseFocus();
    if (!game.HasQuit()) game.RegainFocus();
}

void Monkey::WorkAKey() {
    constexpr std::size_t kMostHeld = 3;
    const Key key = whims.Chance(0.25f) ? Key::W : whims.Pick(content::keys::kAll).keys.front();
    if (key == Key::F12) return;  // it would only fill the folder with pictures
    // The oldest key makes room. If it is also the one just picked, it goes up here and down again
    // below.
    if (heldKeys.size() >= kMostHeld) {
        game.KeyUp(heldKeys.front());
        heldKeys.erase(heldKeys.begin());
    }
    if (std::erase(heldKeys, key) > 0) return game.KeyUp(key);
    heldKeys.push_back(key);
    game.KeyDown(key);
}

void Monkey::WorkAFinger() {
    // The first call puts the finger down. Later ones mostly move it, and otherwise lift it, so
    // that the next call starts anew.
    if (!std::exchange(isFingerDown, true)) return game.FingerDown(AnyPixel());
    if (whims.Chance(0.6f)) return game.FingerMove(AnyPixel());
    game.FingerUp();
    isFingerDown = false;
}

void Monkey::TapAButton() {
    const std::vector<Vec2> buttons = ButtonsInReach();
    if (!buttons.empty()) game.TapAt(whims.Pick(buttons));
}
