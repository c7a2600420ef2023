#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "game/core/constants.h"

namespace game {

class AsyncSceneLoader;

/// Loads one of the kit's scenes after a delay: behind a loading screen if it has one, otherwise directly.
class LoadSceneController final : public engine::Component {
public:
    void Load();

    Constants::Scenes SceneToLoad = Constants::Scenes::Menu;
    /// How the menu is to open. It counts only without a `Loader`.
    Constants::MenuState MenuState = Constants::MenuState::None;
    engine::Ref<AsyncSceneLoader> Loader;
    /// Seconds of game time.
    float Delay = 0.f;

private:
    void DelayLoad();
};

/// The handler of buttons that each load a scene at once.
class LoadExamples final : public engine::Component {
public:
    void LoadExample(std::string_view level);
};

}  // namespace game
