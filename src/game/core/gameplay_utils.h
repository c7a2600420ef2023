#pragma once

#include "engine/base/per_run.h"

namespace game {

/// The city kit's pause, and screenshots.
class GameplayUtils {
public:
    GameplayUtils() = delete;

    /// Whether game time stands still, whoever stopped it.
    static bool OnPause();
    /// Stops game time and mutes the game's sounds. Pauses do not nest: one resume ends them all.
    static void PauseGame();
    /// Goes on at the time scale that there was before the pause.
    static void ResumeGame();

    /// Saves this frame as a PNG in the profile folder, `superSize` times as large as the screen if that is above 1.
    static void PerformScreenshot(int superSize = 0);

private:
    static inline engine::PerRun<float> _currentTimeScale{[] { return 1.f; }};
};

}  // namespace game
