#pragma once

#include "content/screens/city/city_hud.h"
#include "engine/scene/template.h"

namespace content::screens {

/// A `RadioManager` with its stations, and without a display.
engine::Template Radio();
/// The same, shown under the small map.
void AddRadio(const CityHud& hud);

}  // namespace content::screens
