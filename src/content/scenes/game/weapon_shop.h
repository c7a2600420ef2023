#pragma once

#include "content/scenes/game/visit.h"

namespace content {

namespace city {
struct Layout;
}

/// The stand in front of the weapon shop, and its screen.
void AddWeaponShop(const city::Layout& layout, const Visit& visit);

}  // namespace content
