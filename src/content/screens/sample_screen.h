#pragma once

#include "engine/scene/object.h"

namespace content::screens {

/// Every part of the kit on one working screen, for whoever works on the theme.
void AddSampleScreen(engine::Object& canvas);

}  // namespace content::screens
