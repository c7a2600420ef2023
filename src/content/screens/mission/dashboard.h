#pragma once

#include "content/screens/kit/part.h"

namespace game {
class GameUI;
}

namespace content::screens {

/// The dial with the engine's revs, the speed, the gear and the nitro. It starts hidden.
Part Dashboard(game::GameUI& display);

/// Covers the mini-map, and opens the full one.
Part MapButton(game::GameUI& display);
/// What stands over the full map: the buttons that zoom and close it. It leaves all other presses to the map.
Part MapControls(game::GameUI& display);

}  // namespace content::screens
