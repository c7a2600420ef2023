#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/host/host.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"

namespace engine {

/// All that the engine needs to know of a game.
struct GameDefinition {
    std::string title;
    std::vector<LayerDefinition> layers;
    std::vector<SceneDefinition> scenes;
};

/// One run of a game, from its first scene to its end. There is one at a time, and all `PerRun` state goes with it.
class Application {
public:
    /// Loads `firstScene`, or the first of the game's scenes. Throws if there is no such scene.
    Application(Host& host, GameDefinition game, std::string_view firstScene = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void RunFrame();

private:
    void RunStep();

    Host& host;
    double lastFrameAt;  // by the host's clock
};

}  // namespace engine
