#pragma once

#include "engine/scene/scenes.h"

// The scenes on the way into the city.
namespace content {

engine::SceneDefinition CityMenuScene();
/// Chooses a quality level, on the first visit to the city's menu.
engine::SceneDefinition PerformanceTestScene();
/// For a machine that is too slow for the city.
engine::SceneDefinition BonusScene();

}  // namespace content
