#pragma once

#include "content/art/people/bodies/skin.h"

// The measures of the middling body, which clothes and headwear are cut to.
namespace content::people {

/// The chest and the back are flat, this far from the middle, between the belt and the shoulders.
inline constexpr float kChestZ = 0.11f;

/// The head at its widest, from the eyes to the brow.
inline constexpr engine::Vec2 kSkullSize{0.174f, 0.206f};
inline constexpr float kSkullZ = 0.005f;
inline constexpr float kFaceZ = kSkullZ + kSkullSize.y * 0.5f;

Outline SkullOutline();
/// The trunk between two heights of 0.85 to 1.53, with something of that thickness over it.
Model TrunkShell(float bottom, float top, float thickness);

}  // namespace content::people
