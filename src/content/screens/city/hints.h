#pragma once

#include "content/screens/city/city_hud.h"

namespace content::screens {

/// The hints that teach a new player the city. Add them last: they point at the rest of the HUD.
void AddHints(const CityHud& hud);

}  // namespace content::screens
