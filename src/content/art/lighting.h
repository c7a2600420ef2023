#pragma once

#include "engine/render/atmosphere.h"

namespace content {

/// Gives the scene the game's daylight: a warm low sun in the south-west, cool fill from the sky, a few clouds, and
/// fog in the horizon's colour that ends at a camera's default far clip.
engine::Atmosphere& AddLateAfternoon();

}  // namespace content
