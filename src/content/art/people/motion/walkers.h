#pragma once

#include "content/art/people/motion/gait.h"

// How the people of the missions move. Their navigation agents must go at the speeds of these gaits.
namespace content::people {

inline constexpr Gait kShamble{
    .velocity{0.f, 0.f, 0.7f},
    .seconds = 1.5f,
    .bearing = 0.64f,
    .track = 0.13f,
    .trail = 0.04f,
    .lift = 0.035f,
    .strikeRoll = -6.f,
    .pushRoll = 38.f,
    .sink = 0.075f,
    .bob = 0.018f,
    .sway = 0.055f,
};

/// A zombie that has seen its prey: slower than a run, so that it can be outrun.
inline constexpr Gait kLurch{
    .velocity{0.f, 0.f, 2.6f},
    .seconds = 0.8f,
    .bearing = 0.42f,
    .track = 0.13f,
    .trail = 0.13f,
    .lift = 0.13f,
    .liftPeak = 0.35f,
    .pushRoll = 48.f,
    .sink = 0.1f,
    .bob = -0.025f,
    .sway = 0.04f,
};

engine::Clip ZombieIdle();
engine::Clip Shamble();
engine::Clip Lurch();

/// The phase at which each attack below strikes.
inline constexpr float kStrikePhase = 0.42f;

/// A swipe with either claw, and a lunge with both.
std::vector<engine::Clip> ZombieAttacks();
/// Two slow punches and a shove.
std::vector<engine::Clip> BrawlerAttacks();
/// Takes aim with a pistol, and fires once.
engine::Clip PistolShot();

/// A child who waves for help.
engine::Clip Waving();

}  // namespace content::people
