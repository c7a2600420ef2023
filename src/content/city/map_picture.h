#pragma once

#include "content/city/layout.h"
#include "engine/render/picture.h"

namespace content::city {

/// Draws the scenery inside `area` from straight above, in flat colours with short shadows. It needs no graphics
/// device.
engine::Picture DrawMap(const Layout& layout, const engine::Rect& area, int pixels);

}  // namespace content::city
