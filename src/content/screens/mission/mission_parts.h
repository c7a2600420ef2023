#pragma once

#include "content/screens/controls/key_map.h"
#include "content/screens/kit/kit.h"
#include "content/sound/sounds.h"

namespace game {
class LevelManager;
}

// What the HUD and the panels of "GamePlay" share.
namespace content::screens {

/// Lets the action's keys press the control, and shows a keyboard player the first of them on its bottom edge.
Part Keyed(const Part& control, const keys::Action& action);

/// Sounds whenever the part is shown.
Part Sounding(const Part& part, Sound sound);

/// A click that hides `panel` and lets the game go on.
Part Resuming(const Part& button, game::LevelManager& levels, const engine::Ref<engine::Object>& panel);

}  // namespace content::screens
