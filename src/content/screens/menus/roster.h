#pragma once

#include "game/mission/menus/canvas_managment.h"

namespace content::screens {

/// The heroes as the menus describe them, by their numbers, and without their models.
std::vector<game::Character> Roster();

}  // namespace content::screens
