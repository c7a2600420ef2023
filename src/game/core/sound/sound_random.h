#pragma once

#include "engine/math/random.h"

namespace game {

/// Chooses between clips. It is apart from the game's own stream, so that what is heard never changes what happens.
engine::RandomStream& SoundRandom();

}  // namespace game
