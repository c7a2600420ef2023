#pragma once

#include "content/sound/sounds.h"

namespace content {

/// The takes of a step, for a `Human`, who paces them by their length: each is drawn out with
/// silence, so that they come in time with the legs.
std::vector<engine::Asset<engine::SoundClip>> Footfalls(Sound sound);

}  // namespace content
