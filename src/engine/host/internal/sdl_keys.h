#pragma once

#include <SDL.h>

#include "engine/input/key.h"

namespace engine::detail {

/// Both give `Key::None` for one that the engine has no name for.
Key KeyOfScancode(SDL_Scancode scancode);
Key KeyOfMouseButton(Uint8 button);

}  // namespace engine::detail
