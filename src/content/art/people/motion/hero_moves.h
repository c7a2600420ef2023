#pragma once

#include <vector>

#include "engine/animation/clip.h"

// What only the hero does. The clips carry the events that its components listen to.
namespace content::people {

/// Blows from the guard to the guard, whose limbs are armed while they strike. The kicks are in the order of a chain.
std::vector<engine::Clip> HeroPunches();
std::vector<engine::Clip> HeroKicks();
engine::Clip ThrowWeb();
/// The moment in the guard between two blows.
engine::Clip Recover();

/// Both forearms level at the target, shuddering. For the spine and what hangs from it.
engine::Clip Blast();

/// A leap, and a fist into the ground.
engine::Clip Slam();
inline constexpr int kFireballCount = 5;
/// Hangs in the air and hurls the fireballs.
engine::Clip EmberjetSkill();

/// The drop from the helicopter, and its end.
engine::Clip FastFall();
engine::Clip FastFallLanding();

/// The robot's halves of a transformation. The first springs up and is curled into a ball by `kMorphMoment`; the second
/// bursts out of that ball then, and lands.
engine::Clip Fold();
engine::Clip Unfold();
inline constexpr float kMorphMoment = 0.6f;  // seconds
inline constexpr float kMorphSeconds = 1.4f;
/// Of the middle of the ball, in metres.
inline constexpr float kMorphHeight = 1.9f;

}  // namespace content::people
