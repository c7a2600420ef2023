#pragma once

#include "engine/scene/object.h"

namespace game {
class RateGame;
}

// What both the menus and "GamePlay" show. Each has a canvas of its own, in front of the scene's, and starts hidden.
namespace content::screens {

/// Showing the returned object loads "GamePlay". It covers everything.
engine::Object& AddLoadingPanel();

game::RateGame& AddRatePanel();

}  // namespace content::screens
