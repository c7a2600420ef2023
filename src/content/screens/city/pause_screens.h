#pragma once

#include "content/screens/city/city_hud.h"

namespace content::screens {

/// The `UIGame`, with the pause button and the panels behind it: pause, settings, and the two ends of a visit.
void AddPauseScreens(const CityHud& hud);

}  // namespace content::screens
