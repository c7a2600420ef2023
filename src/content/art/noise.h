#pragma once

#include "engine/math/vector.h"

namespace content {

/// Smooth noise in about -1..1 with `cells` bumps along each side of the unit square, which it tiles. Each further
/// octave adds bumps of half the size and half the height.
float TilingNoise(engine::Vec2 point, int cells, int octaves = 1, int seed = 0);

}  // namespace content
