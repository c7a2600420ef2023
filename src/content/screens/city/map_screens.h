#pragma once

#include "content/screens/city/city_hud.h"

namespace KavoGame::MiniMap {
class MiniMap;
}
namespace KavoGame::GlobalComponent {
class MetroManager;
}

namespace content::screens {

/// Of a station's mark, at rest.
inline constexpr float kStationIconScale = 42.f;

/// The small map, the full one, and the button between them.
void AddMapScreens(const CityHud& hud, KavoGame::MiniMap::MiniMap& map);
/// The metro's map, the button at a station's entrance, and the panel of its cutscenes.
void AddMetroScreens(const CityHud& hud, KavoGame::MiniMap::MiniMap& map,
                     KavoGame::GlobalComponent::MetroManager& metro);

}  // namespace content::screens
