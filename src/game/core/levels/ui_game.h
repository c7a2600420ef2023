#pragma once

#include <chrono>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class MenuPanelManager;

/// On the panel of a won level.
class WinnerStarsController final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> Stars;

    void SetStarts(int starsCount);

private:
    void OnCreate() override;
};

/// The screen of one of the city kit's levels: its readouts, its pause and its end.
class UIGame final : public engine::Component {
public:
    static inline engine::Ref<UIGame> Instance;

    engine::Ref<MenuPanelManager> PanelManager;
    engine::Ref<engine::Animator> PausePanel, LoosePanel, WinPanel;
    /// Any of these four may be empty.
    engine::Ref<engine::ui::Text> Timer, Score;
    engine::Ref<engine::ui::Slider> ProgeressBar, HpBar;
    /// Screenshots are twice as large as the screen.
    bool HDScreenshots = false;

    void SetProgress(float value);
    void SetHP(float value);
    /// As in "01:05.3".
    void SetTime(std::chrono::milliseconds dateTime);
    void SetScore(int score);

    static bool IsCompleted() { return *_isCompleted; }
    /// Counts once, and leaves the game paused. A win keeps the level's best stars and opens the next level.
    void Complete(bool won, int starsCount);
    void Win() { Complete(true, 2); }
    void Loose() { Complete(false, 0); }
    void Pause();
    void Resume();

private:
    void OnCreate() override;
    void OnFrame() override;

    static inline engine::PerRun<bool> _isCompleted{[] { return false; }};
};

}  // namespace game
