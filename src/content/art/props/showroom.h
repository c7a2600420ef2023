#pragma once

#include "content/art/kit/model.h"

// What the heroes are shown off on and in.
namespace content::showroom {

/// A round stage with a glowing rim. Its top is at height 0.
Model Stage(float radius, float height);
/// Glowing dashes round a stage of that radius, to be spun.
Model StageLights(float radius);
/// A round workshop, seen from inside, with its floor at height 0.
Model Hall();

}  // namespace content::showroom
