#pragma once

#include <string>
#include <string_view>

#include "engine/base/per_run.h"
#include "engine/scene/object.h"

namespace engine {
class Texture;
}

namespace game {

/// The kit's loading screen: a bar and a spinner over the running scene, while the next loads in the background. It
/// counts game time, so it does not get going in a pause.
class AsyncSceneLoader final : public engine::Component {
public:
    void LoadScene(std::string_view scene);

    engine::Asset<engine::Texture> Spinner;
    /// What lies behind the bar.
    engine::Asset<engine::Texture> Back;
    engine::Asset<engine::Texture> Bar;

private:
    void OnDebugGui() override;

    engine::Routine LoadInBackground(std::string scene);
    void DrawBar() const;
    void DrawSpinner() const;

    bool loading = false;
    float progress = 0.f;  // 0..1
    float angle = 0.f;     // degrees
};

}  // namespace game
