#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace engine::ui {
class Text;
}

namespace game {

/// The panel that loads "GamePlay" in the background, from the moment that it is first shown.
class Loading final : public engine::Component {
public:
    void LoadScene(std::string_view name) { Hold(engine::scenes::LoadInBackground(name)); }
    void LoadScene(int index) { Hold(engine::scenes::LoadInBackground(index)); }

    engine::Ref<engine::ui::Text> LoadingPercentage;

private:
    void OnStart() override { LoadScene("GamePlay"); }
    void OnFrame() override;

    void Hold(engine::SceneLoad load);

    engine::SceneLoad asynchOperation;
};

}  // namespace game
