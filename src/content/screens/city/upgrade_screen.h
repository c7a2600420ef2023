#pragma once

#include "engine/base/event.h"
#include "engine/scene/object.h"

namespace game {
class MenuPanelManager;
}

namespace content::screens {

/// Adds the upgrade screen, as one of the panels of `panels`, and its manager. The result opens it and pauses the game.
/// Closing it goes back to `FirstOpen`.
engine::Delegate<> AddUpgradeScreen(engine::Object& canvas, game::MenuPanelManager& panels);

}  // namespace content::screens
