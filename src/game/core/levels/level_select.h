#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/input/bindings.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "game/core/levels/levels_profile.h"

namespace engine {
class Animator;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class MenuPanelManager;

/// The button of one level, with the stars that it has earned.
class LevelButtonController final : public engine::Component {
public:
    using LevelSelected = engine::Delegate<int>;

    /// Authored switched off.
    std::vector<engine::Ref<engine::Object>> Stars;
    engine::Ref<engine::ui::Text> LevelText;
    engine::Ref<engine::ui::Button> Button;

    void Init(LevelSelected levelSelected, const LevelInfo& levelInfo, int level);
    void SelectLevel() const { _levelSelected(_level); }

private:
    LevelSelected _levelSelected;
    int _level = 0;
    LevelInfo _levelInfo;
};

/// Fills its object, which has a layout, with a button for each level.
class LevelSelectManager final : public engine::Component {
public:
    engine::Ref<game::MenuPanelManager> MenuPanelManager;
    engine::Ref<engine::Animator> LoadingPanel;
    engine::Template LevelButtonPrefab;
    int LevelsCount = 0;

    /// Loads the city half a second later.
    void SelectLevel(int level);
    void LoadLevel();

private:
    void OnCreate() override;
};

/// Beside a `LevelSelectManager`: its keys press the button of the furthest level that is open, the one that the
/// screen invites to, and that button wears the mark.
class FurthestLevelKeys final : public engine::Component {
public:
    engine::Keys Keys;
    engine::Template Mark;

private:
    void OnStart() override;
};

}  // namespace game
