#pragma once

#include "content/art/people/motion/gait.h"

// How the fighters of the missions move, beyond the blows that everybody has.
namespace content::people {

/// A heavy, bow-legged advance.
inline constexpr Gait kStomp{
    .velocity{0.f, 0.f, 2.2f},
    .seconds = 0.8f,
    .bearing = 0.48f,
    .track = 0.16f,
    .trail = 0.08f,
    .lift = 0.14f,
    .pushRoll = 42.f,
    .sink = 0.11f,
    .bob = -0.025f,
    .sway = 0.045f,
    .lean = 12.f,
    .twist = 10.f,
    .arms{4.f, 50.f, 26.f, 10.f},
    .armSwing = 30.f,
    .elbowSwing = 12.f,
};

/// On guard, bouncing a little.
engine::Clip Sparring();
/// Rocked back by a blow.
engine::Clip Flinch();

engine::Clip Stomp();
/// The same steps, with a swing of each fist.
engine::Clip Flail();

/// Breathing hard, with the arms hanging wide.
engine::Clip Looming();
/// Both fists go up slowly, and come down on the ground at `kSmashPoint`.
engine::Clip Smash();
inline constexpr float kSmashSeconds = 1.7f;
inline constexpr float kSmashImpact = 1.05f;  // seconds
inline constexpr engine::Vec3 kSmashPoint{0.f, 0.f, 0.75f};

}  // namespace content::people
