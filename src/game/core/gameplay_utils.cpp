/*
 * Pauses and resumes the game through the global time scale, and saves screenshots under names
 * that are still free. A scale of 0 is itself the paused state; the only thing remembered between
 * pause and resume is the scale to return to.
 */
#include "game/core/gameplay_utils.h"

#include "engine/base/log.h"
#include "engine/host/calendar.h"
#include "engine/host/platform.h"
#include "engine/host/screen.h"
#include "engine/scene/time.h"
#include "game/core/sound/sound_manager.h"

namespace game {

using namespace engine;

namespace {

/// Two screenshots within a second, or twelve hours apart, would otherwise share a stamp: the later one is numbered.
std::filesystem::path UnusedName(const std::string& stem) {
    for (int copy = 1;; ++copy) {
        const std::string name = copy == 1 ? stem + ".png" : fmt::format("{}-{}.png", stem, copy);
        const std::filesystem::path file = platform::ProfileFolder() / name;
        std::error_code unknown;
        // A screenshot still waiting to be saved is not on disk yet, so the queue is asked too. If
        // the disk check fails, exists() answers false and the name counts as free.
        if (!std::filesystem::exists(file, unknown) && !screen::IsToBeSaved(file)) return file;
    }
}

}  // namespace

bool GameplayUtils::OnPause() {
    return time::Scale() == 0.f;
}

void GameplayUtils::PauseGame() {
    // A second pause finds the scale at 0. Remembering that would make the resume leave time
    // standing still.
    if (!OnPause()) *_currentTimeScale = time::Scale();
    time::SetScale(0.f);
    SoundManager::instance().SetGameSoundMuted(true);
}

void GameplayUtils::ResumeGame() {
    SoundManager::instance().SetGameSoundMuted(false);
    // Without an earlier pause this applies the starting value, 1.
    time::SetScale(*_currentTimeScale);
}

void GameplayUtils::PerformScreenshot(int superSize) {
    const std::string stamp = calendar::Format(calendar::LocalNow(), "%y%m%d-%I%M%S");  // on the 12-hour clock
    const std::filesystem::path file =
        UnusedName(fmt::format("screen-{}x{}-{}", screen::Width(), screen::Height(), stamp));
    screen::SaveAtEndOfFrame(file, std::max(superSize, 1));
    log::Info("Screenshot saved to location: {}", file.string());
}

}  // namespace game
