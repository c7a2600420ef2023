#pragma once

#include "engine/host/game_definition.h"

namespace content::screens {

/// The game's own trailer, which is shown as the rewarded video, and the toast.
engine::ServiceScreens ServiceScreens();

}  // namespace content::screens
