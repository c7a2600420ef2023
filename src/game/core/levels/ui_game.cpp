/*
 * Shows a running level's readouts and ends the level once. OnCreate undoes the pause and the flag
 * that an earlier level left behind. Complete pauses the game and opens the panel, and a win also
 * lights the stars and stores the result through RecordWin.
 */
#include "game/core/levels/ui_game.h"

#include <ranges>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/input/input.h"
#include "engine/storage/store.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/core/gameplay_utils.h"
#include "game/core/levels/levels_profile.h"
#include "game/core/menus/menu_panel_manager.h"
#include "game/core/scene_flow/m_application.h"

namespace game {

using namespace engine;

namespace {

// Stars only go up: a win with 1 leaves a stored 2 as it is.
void RecordWin(int level, int starsCount) {
    const store::Transaction win;  // a kill keeps the stars won together with the next level that they open
    if (LevelInfo info = LevelsProfile::GetLevelInfo(level); info.StarsCount() < starsCount) {
        info.SetStarsCount(starsCount);
        LevelsProfile::SetLevelInfo(level, info);
    }
    // Without the check, replaying a level would reset the next one's stars to 0.
    if (!LevelsProfile::GetLevelInfo(level + 1).IsAvailable()) LevelsProfile::SetLevelInfo(level + 1, {0, true});
}

}  // namespace

// Has to run before SetStarts, or it would put the lit stars out again.
void WinnerStarsController::OnCreate() {
    for (const Ref<Object>& star : Stars) star->SetActive(false);
}

void WinnerStarsController::SetStarts(int starsCount) {
    for (const Ref<Object>& star : Stars | std::views::take(std::max(starsCount, 0))) star->SetActive(true);
}

void UIGame::OnCreate() {
    Resume();
    *_isCompleted = false;
    Instance = this;
}

void UIGame::OnFrame() {
    // Not Space: it jumps in the city, so every jump would also save a screenshot.
    if (input::WasPressed(Key::F12)) GameplayUtils::PerformScreenshot(HDScreenshots ? 2 : 1);
}

void UIGame::SetProgress(float value) {
    if (ProgeressBar) ProgeressBar->SetValue(value);
}

void UIGame::SetHP(float value) {
    if (HpBar) HpBar->SetValue(value);
}

void UIGame::SetTime(std::chrono::milliseconds dateTime) {
    const std::chrono::hh_mm_ss clock{dateTime};
    // 65,390 ms reads 01:05.3, as the tenths are cut off and not rounded. Hours are left out.
    if (Timer)
        Timer->SetValue(fmt::format("{:02}:{:02}.{}", clock.minutes().count(), clock.seconds().count(),
                                    clock.subseconds().count() / 100));
}

void UIGame::SetScore(int score) {
    if (Score) Score->SetNumber(score);
}

void UIGame::Complete(bool won, int starsCount) {
    // The flag is set on the first call, so a loss right after a win changes nothing.
    if (std::exchange(*_isCompleted, true)) return;
    Pause();
    const Ref<Animator> panel = won ? WinPanel : LoosePanel;
    PanelManager->OpenPanel(panel);
    // A panel without a sound source opens silently.
    if (const Ref<SoundSource> jingle = panel->Self().Get<SoundSource>()) jingle->Play();
    if (!won) return;

    if (const Ref<WinnerStarsController> stars = panel->Self().Get<WinnerStarsController>())
        stars->SetStarts(starsCount);
    RecordWin(MApplication::CurrentLevel(), starsCount);
}

void UIGame::Pause() {
    GameplayUtils::PauseGame();
}

void UIGame::Resume() {
    GameplayUtils::ResumeGame();
}

}  // namespace game
