#pragma once

#include "engine/animation/clip.h"

// A cave worm, about 2.5 m long, that faces +z with its neck over the origin.
namespace content::worm {

/// Puts its bones and its skin under `model`.
void AddBody(engine::Object& model);

engine::Clip Sway();
engine::Clip Slither();
/// One bite a second.
engine::Clip Bite();
engine::Clip Collapse();

}  // namespace content::worm
