/*
 * Runs a loading screen on top of the current scene. LoadScene raises a flag, starts a repeating
 * turn of the spinner and runs a coroutine that copies the background load's progress into a
 * member each frame. The GUI callback reads those members and draws nothing while the flag is
 * down.
 */
#include "game/core/scene_flow/async_scene_loader.h"

#include "engine/host/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/debug_gui.h"

namespace game {
namespace {

using namespace engine;

constexpr float kStartDelay = 0.5f;  // seconds
constexpr float kTurnPeriod = 0.1f;  // seconds
constexpr float kTurnStep = -5.f;    // degrees
/// In shares of the screen, from the top left.
constexpr Rect kBarPlace = Rect::FromSize({0.1f, 0.8f}, {0.8f, 0.05f});

}  // namespace

void AsyncSceneLoader::LoadScene(std::string_view scene) {
    loading = true;
    CallEvery("Inscreace", kStartDelay, kTurnPeriod, [this] { angle += kTurnStep; });
    // The routine goes on after this call has returned, so it gets a string of its own; a view
    // could dangle across its first wait.
    Run(LoadInBackground(std::string{scene}));
}

Routine AsyncSceneLoader::LoadInBackground(std::string scene) {
    co_await Seconds(kStartDelay);
    const SceneLoad load = scenes::LoadInBackground(scene);
    while (!load.IsDone()) {
        progress = load.Progress();
        co_await NextFrame();
    }
    loading = false;
}

void AsyncSceneLoader::OnDebugGui() {
    if (!loading) return;
    DrawBar();
    DrawSpinner();
}

void AsyncSceneLoader::DrawBar() const {
    const Vec2 screenSize{screen::Size()};
    const Rect bar{kBarPlace.min * screenSize, kBarPlace.max * screenSize};
    gui::DrawTexture(bar, Back);
    gui::DrawClipped(bar, Bar, Rect::FromSize(bar.min, bar.Size() * Vec2{progress, 1.f}));
}

void AsyncSceneLoader::DrawSpinner() const {
    const int width = screen::Width();
    // On a screen 1000 pixels wide the spinner is 100 wide and starts at 500 - 50 = 450, which
    // centres it.
    const Int2 corner{width / 2 - width / 20, screen::Height() / 6};
    gui::DrawTexture(Rect::FromSize(corner, Int2{width / 10}), Spinner, kWhite, angle);
}

}  // namespace game
