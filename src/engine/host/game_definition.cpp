/*
 * Lists every name that can start the game; one shared by a scene and a shortcut appears twice.
 */
#include "engine/host/game_definition.h"

namespace engine {

std::vector<std::string> GameDefinition::StartNames() const {
    std::vector<std::string> names;
    for (const SceneDefinition& scene : scenes) names.push_back(scene.name);
    for (const SceneShortcut& shortcut : shortcuts) names.push_back(shortcut.name);
    return names;
}

}  // namespace engine
