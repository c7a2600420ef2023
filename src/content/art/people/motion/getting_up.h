#pragma once

#include "engine/animation/clip.h"

// From lying along z to standing on the origin. Both lie still at first, while a ragdoll's pose is blended into them.
namespace content::people {

inline constexpr float kGetUpSeconds = 2.4f;

engine::Clip GetUpFromBack();
engine::Clip GetUpFromChest();

}  // namespace content::people
