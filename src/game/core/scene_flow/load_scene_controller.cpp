/*
 * Waits out the configured delay, then either hands the whole job to the loading screen or
 * freezes, passes the menu state on and loads directly.
 */
#include "game/core/scene_flow/load_scene_controller.h"

#include "engine/base/enum_names.h"
#include "engine/host/platform.h"
#include "engine/scene/scenes.h"
#include "game/core/scene_flow/async_scene_loader.h"
#include "game/core/scene_flow/m_application.h"

namespace game {
namespace {

using namespace engine;

/// The picture freezes for this many seconds before a direct load.
constexpr double kFreezeTime = 0.5;

}  // namespace

void LoadSceneController::Load() {
    CallAfter("DelayLoad", Delay, [this] { DelayLoad(); });
}

void LoadSceneController::DelayLoad() {
    if (Loader) return Loader->LoadScene(NameOf(SceneToLoad));

    platform::Sleep(kFreezeTime);
    // `None` leaves the stored state as it was. The state is set before the load, so that it is in
    // place for the new scene.
    if (MenuState != Constants::MenuState::None) MApplication::SetMenuState(MenuState);
    scenes::Load(NameOf(SceneToLoad));
}

void LoadExamples::LoadExample(std::string_view level) {
    scenes::Load(level);
}

}  // namespace game
