#pragma once

#include "engine/scene/object.h"

namespace engine {
class Animator;
}

namespace game {

/// Shows one panel at a time. A panel is an object with an animator that has the bool `AnimKey`. A sound source on the
/// manager's own object clicks on every change.
class MenuPanelManager final : public engine::Component {
public:
    static constexpr engine::Symbol AnimKey = "Open";

    /// Closes the open panel and opens this one, unless it is the open one.
    void OpenPanel(engine::Ref<engine::Animator> panelAnimator);
    /// Shows the panel or, if it is the open one, `FirstOpen`. What it shows is left with `AnimKey` off.
    void SwitchPanel(engine::Ref<engine::Animator> switchPanel);
    engine::Ref<engine::Animator> GetCurrentPanel() const { return _currentPanelAnimator; }

    /// Deletes the player's progress, and keeps the settings.
    void ResetSaves();
    void ExitApplication();

    /// Opened at the start, if set. Others may replace it until then.
    engine::Ref<engine::Animator> FirstOpen;

private:
    void OnStart() override;

    void CloseCurrentPanel();
    void PlayClick();

    engine::Ref<engine::Animator> _currentPanelAnimator;
};

/// Readies the kit's main menu: time runs, and after a level it opens on the level list, once.
class MenuPreSetter final : public engine::Component {
public:
    engine::Ref<game::MenuPanelManager> MenuPanelManager;
    engine::Ref<engine::Animator> LevelsPanel;

private:
    void OnCreate() override;
};

/// The handler of a button that wipes everything that was ever saved.
class ClearPrefsButton final : public engine::Component {
public:
    void Click();
};

}  // namespace game
