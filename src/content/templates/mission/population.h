#pragma once

#include <vector>

#include "engine/scene/template.h"

// What fills the streets of "GamePlay". All of it comes from the pool, and goes back when the hero is far away.
namespace content::mission {

/// Cars and a motorbike, with their drivers.
std::vector<engine::Template> Traffic();
/// Zombies and gunmen, whose deaths call the police.
std::vector<engine::Template> Pedestrians();
engine::Template Officer();

}  // namespace content::mission
