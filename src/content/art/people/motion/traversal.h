#pragma once

#include "engine/animation/motion.h"

// Getting about off the ground: in the air, in water, on walls, over obstacles and on the rope.
namespace content::people {

/// Rises, hangs and falls by the first parameter, a vertical speed. The second is the leading knee: right above 0, left
/// below, and neither for a jump from the spot.
engine::Motion Airborne(engine::Symbol verticalSpeed, engine::Symbol leadingLeg);
engine::Clip Glide();
engine::Clip Land();
/// On one knee and a fist.
engine::Clip HeroLand();

/// These two expect the model's origin 1.6 m under the surface.
engine::Clip TreadWater();
engine::Clip Swim();

/// On a wall 0.3 m ahead, in the direction of two parameters, each in -1..1.
engine::Motion Climbing(engine::Symbol sideways, engine::Symbol upward);
/// In place: the game carries the body onto the obstacle between the events "ClimbStart" and "ClimbEnd".
engine::Clip VaultLow();
engine::Clip VaultMedium();
inline constexpr float kVaultEndPhase = 0.85f;

/// The rope leaves the left hand, since the right one holds the weapon.
engine::Clip RopeShoot();
engine::Clip RopeFly();
engine::Clip RopeDrag();
engine::Clip RopeFail();

}  // namespace content::people
