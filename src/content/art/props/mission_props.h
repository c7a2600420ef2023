#pragma once

#include "content/art/kit/model.h"

// The small things of the missions. Each is centred on its origin unless it is said to stand on it.
namespace content::mission_props {

Model Banknotes();
Model Coin();
Model FirstAidCase();
/// A child's beach ball.
Model Ball();
inline constexpr float kBallRadius = 0.24f;

/// These stand.
Model ExplosiveBarrel();
inline constexpr float kBarrelRadius = 0.42f;
inline constexpr float kBarrelHeight = 1.25f;
/// The ring on the ground of a place to reach, and the wall of light that rises from it and fades by its alpha.
Model ZoneRing(float radius);
Model ZoneLight(float radius, float height);
/// Burnt ground with glowing coals.
Model Scorch(float radius);

/// Strands wound round a body, in the space of its chest bone.
Model Cocoon();
/// A warning that floats over a head.
Model Exclamation();

}  // namespace content::mission_props
