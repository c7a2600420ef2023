#pragma once

#include <vector>

#include "engine/input/desktop_axes.h"

namespace content {

/// The names under which components read keys and mouse directly, past the controls on the screen.
std::vector<engine::DesktopAxis> DesktopAxes();

}  // namespace content
