#pragma once

#include <vector>

#include "engine/scene/scenes.h"

namespace content::demos {

/// Small scenes that show what the game itself never uses. docs/demos.md lists them.
std::vector<engine::SceneDefinition> Scenes();

}  // namespace content::demos
