#pragma once

#include "engine/scene/scenes.h"

namespace content {

/// The chosen hero on a stage in the plaza, behind the menus.
engine::SceneDefinition MainMenuScene();
/// Each hero in turn, with its car and its eagle, in a workshop.
engine::SceneDefinition GarageScene();

}  // namespace content
