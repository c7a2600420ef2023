/*
 * Builds the level menu from the stored profile and starts the level that is picked.
 * LevelSelectManager spawns the buttons in OnCreate; a press comes back through the delegate to
 * SelectLevel, which shows the loading panel and loads the scene after a delay. FurthestLevelKeys
 * reads the finished buttons in OnStart, so they must have been spawned by then.
 */
#include "game/core/levels/level_select.h"

#include <ranges>

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/core/menus/menu_panel_manager.h"
#include "game/core/scene_flow/m_application.h"

namespace game {

using namespace engine;

void LevelButtonController::Init(LevelSelected levelSelected, const LevelInfo& levelInfo, int level) {
    _levelSelected = std::move(levelSelected);
    _levelInfo = levelInfo;
    _level = level;
    if (levelInfo.IsAvailable()) {
        // A negative count lights none, and one above the number of stars lights them all.
        for (const Ref<Object>& star : Stars | std::views::take(std::max(levelInfo.StarsCount(), 0)))
            star->SetActive(true);
    } else {
        Button->SetInteractive(false);
    }
    LevelText->SetNumber(level);
}

void LevelSelectManager::OnCreate() {
    // A win opens only the level after it, so the first has to be opened here.
    if (LevelInfo first = LevelsProfile::GetLevelInfo(1); !first.IsAvailable()) {
        first.SetIsAvailable(true);
        LevelsProfile::SetLevelInfo(1, first);
    }
    if (!LevelButtonPrefab) return;
    for (int level = 1; level <= LevelsCount; ++level) {
        Object& button = Spawn(LevelButtonPrefab);
        button.SetParent(Self(), Keep::WorldPose);
        button.SetLocalScale(kOne);
        button.Get<LevelButtonController>()->Init({*this, &LevelSelectManager::SelectLevel},
                                                  LevelsProfile::GetLevelInfo(level), level);
        button.SetActive(true);
    }
}

void LevelSelectManager::SelectLevel(int level) {
    log::Info("Selected level = {}", level);
    // Set before the scene loads, as UIGame::Complete credits the win to this level.
    MApplication::SetCurrentLevel(level);
    MenuPanelManager->OpenPanel(LoadingPanel);
    CallAfter("LoadLevel", 0.5f, [this] { LoadLevel(); });
}

void FurthestLevelKeys::OnStart() {
    Ref<LevelButtonController> furthest;
    // The last open one wins: with 1 to 3 open, button 3.
    for (const Ref<LevelButtonController>& level : Self().GetAllInChildren<LevelButtonController>(Search::InactiveToo))
        if (level->Button && level->Button->IsInteractive()) furthest = level;
    if (!furthest) return;
    Object& button = furthest->Button->Self();
    button.Add<TapBinding>(Keys);
    if (Mark) Spawn(Mark, button);
}

void LevelSelectManager::LoadLevel() {
    scenes::Load(NameOf(Constants::Scenes::Game));
}

}  // namespace game
