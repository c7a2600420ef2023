/*
 * Loads scenes by number or name, and sets the level list's horizontal offset from the stored
 * level.
 */
#include "game/mission/menus/scene_loaders.h"

#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/box.h"
#include "game/mission/save/game_configration.h"

namespace game {

using namespace engine;

void SceneLoader::OnCreate() {
    time::SetFrameRateTarget(60);
}

void SceneLoader::LoadScene() {
    scenes::Load(sceneNum);
}

void NextLevel::LoadScene() {
    scenes::Load("MainMenu");
}

void LevelPosition::OnEnable() {
    constexpr float kAtSecondColumn = -640.f;
    // Indices 6 and 7 share a column: both give 2, so the offset is -640 - 600 = -1240.
    const int columnsFurther = (GameConfigration::CurrentLevel() - 2) / 2;
    _recTransform->SetOffset(
        {kAtSecondColumn - kColumnWidth * static_cast<float>(columnsFurther), _recTransform->Offset().y});
}

}  // namespace game
