#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Box;
}

namespace game {

/// Loads a scene 3 s after it starts.
class SceneLoader final : public engine::Component {
public:
    int sceneNum = 0;

    void LoadScene();

private:
    void OnCreate() override;
    void OnStart() override {
        CallAfter("LoadScene", 3.f, [this] { LoadScene(); });
    }
};

/// Goes to the main menu 2 s after it starts.
class NextLevel final : public engine::Component {
public:
    void LoadScene();

private:
    void OnStart() override {
        CallAfter("LoadScene", 2.f, [this] { LoadScene(); });
    }
};

/// Scrolls the list of levels to the current one whenever it is shown. They stand two to a column.
class LevelPosition final : public engine::Component {
public:
    static constexpr float kColumnWidth = 300.f;

    engine::Ref<engine::ui::Box> _recTransform;

private:
    void OnEnable() override;
};

}  // namespace game
