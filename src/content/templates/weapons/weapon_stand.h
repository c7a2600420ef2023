#pragma once

#include "engine/scene/template.h"

namespace content::templates {

/// An `AmmoShop` with every weapon on a board behind a counter. Its back, at the origin, goes against a wall, and its
/// customers stand on its left (-x).
engine::Template WeaponStand();

}  // namespace content::templates
