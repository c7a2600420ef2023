#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/desktop_axes.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace engine {

/// A further name by which the game can be started: a scene, in a certain state.
struct SceneShortcut {
    std::string name;
    std::string scene;
    /// Sets what the menus would have set. Runs after the game's start-up, and before the scene is built.
    std::function<void()> prepare;
};

/// What the services show over any scene; see services/panels.h. Without these they work unseen.
struct ServiceScreens {
    Template video;
    Template toast;
};

/// All that the engine needs to know of a game.
struct GameDefinition {
    std::string title;
    std::vector<LayerDefinition> layers;
    std::vector<DesktopAxis> desktopAxes;
    std::vector<SceneDefinition> scenes;
    /// Is built in place of the first scene when the game is started at another. Its create and start hooks run, and
    /// then only what it keeps across loads is left.
    std::function<void()> startUp;
    std::vector<SceneShortcut> shortcuts;
    ServiceScreens serviceScreens;

    /// The names of the scenes, then those of the shortcuts.
    std::vector<std::string> StartNames() const;
};

}  // namespace engine
