#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/artwork.h"

// The pictures of the city's map. They are white with dark lines, to be tinted, and a little under a metre across.
namespace content {

/// A disc with the icon on it.
engine::Sprite MapBadge(engine::ui::Icon icon);
/// Points up.
engine::Sprite MapArrow();
/// A wedge of light from the middle upwards.
engine::Sprite ViewCone();

}  // namespace content
