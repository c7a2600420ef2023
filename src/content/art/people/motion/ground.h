#pragma once

#include "content/art/people/motion/gait.h"
#include "engine/animation/motion.h"

// Standing, and getting about on the ground. Speeds are metres a second.
namespace content::people {

inline constexpr Gait kWalk{
    .velocity{0.f, 0.f, 1.6f},
    .seconds = 0.95f,
    .bearing = 0.57f,
    .track = 0.085f,
    .trail = 0.07f,
    .lift = 0.045f,
    .strikeRoll = -20.f,
    .pushRoll = 50.f,
    .sink = 0.036f,
    .bob = 0.024f,
    .sway = 0.02f,
    .lean = 3.f,
    .twist = 7.f,
    .arms{-2.f, 22.f, 7.f, 8.f},
    .armSwing = 22.f,
    .elbowSwing = 13.f,
};
inline constexpr Gait kRun{
    .velocity{0.f, 0.f, 4.5f},
    .seconds = 0.66f,
    .bearing = 0.28f,
    .track = 0.07f,
    .trail = 0.13f,
    .lift = 0.29f,
    .liftPeak = 0.3f,
    .strikeRoll = -8.f,
    .pushRoll = 52.f,
    .sink = 0.074f,
    .bob = -0.035f,
    .sway = 0.012f,
    .lean = 13.f,
    .twist = 10.f,
    .arms{-12.f, 92.f, 11.f, 16.f},
    .armSwing = 42.f,
    .elbowSwing = 16.f,
};
inline constexpr Gait kSprint{
    .velocity{0.f, 0.f, 7.f},
    .seconds = 0.54f,
    .bearing = 0.22f,
    .track = 0.065f,
    .trail = 0.15f,
    .lift = 0.42f,
    .liftPeak = 0.36f,
    .strikeRoll = 6.f,
    .pushRoll = 55.f,
    .sink = 0.075f,
    .bob = -0.03f,
    .sway = 0.008f,
    .lean = 24.f,
    .twist = 12.f,
    .arms{2.f, 88.f, 10.f, 10.f},
    .armSwing = 66.f,
    .elbowSwing = 24.f,
};

/// At ease: where most clips begin and end.
Stance Standing();
/// Side-on with soft knees, the left foot forward.
Stance Ready();

engine::Clip Idle();
engine::Clip Walk();
engine::Clip Run();
engine::Clip Sprint();
/// These two lie between standing and walking, and between walking and running, where a plain blend would skate.
engine::Clip Stroll();
engine::Clip Jog();
/// Steps on the spot, for turning.
engine::Clip Shuffle();
engine::Clip CrouchIdle();
engine::Clip CrouchWalk();
/// Falls on the back and stays there.
engine::Clip Death();

/// Faces forward and moves in the direction of two parameters, each in -1..1. `carry` poses the arms of each stance,
/// and `bounce` is how far the hips dip while it stands, in metres.
engine::Motion Strafing(engine::Symbol sideways, engine::Symbol forward, float bounce,
                        const std::function<Stance(const Stance&, float phase)>& carry = {});

}  // namespace content::people
