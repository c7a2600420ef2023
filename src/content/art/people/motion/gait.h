#pragma once

#include "content/art/people/motion/posing.h"

namespace content::people {

/// Where a hand or foot is in a cycle of steps, relative to a body that moves steadily.
struct Step {
    /// `bearing` is the share of the cycle in which it stays put in the world; phase 0 is the middle of that.
    Step(float phase, float bearing);

    /// Along the way, in the distance that the body covers in a cycle, from where it is at phase 0.
    float ahead;
    /// Through the time that it bears weight, and through its swing, each in 0..1. The swing is 0 while it bears.
    float borne;
    float swung;
};

/// A way of walking or running. A foot that bears weight passes under the body at exactly the body's speed, so it
/// stands still in the world. In every gait the left foot is under the body at phase 0, so any two can be blended.
struct Gait {
    engine::Vec3 velocity;
    /// Of a cycle: two steps.
    float seconds = 1.f;
    /// The share of the cycle for which a foot is down: above a half it walks, below it runs.
    float bearing = 0.58f;

    /// Where the feet point. The pelvis follows part of the way, and the chest faces forward.
    float heading = 0.f;
    /// How far each foot is beside the middle, and how far behind the hips it is at phase 0.
    float track = 0.09f;
    float trail = 0.f;
    /// The height of a swinging foot, and the part of the swing at which it is highest.
    float lift = 0.06f;
    float liftPeak = 0.45f;
    /// The foot's roll as it comes down and as it leaves; see `Plant`.
    float strikeRoll = 0.f;
    float pushRoll = 20.f;

    /// How far the hips are lowered on average, and how much they rise from there over the bearing foot. A run has a
    /// negative bob: it sinks onto the foot.
    float sink = 0.02f;
    float bob = 0.f;
    /// Towards the bearing foot, in metres.
    float sway = 0.015f;
    float lean = 0.f;
    /// How far the pelvis turns with the legs, and the chest against them.
    float twist = 3.f;

    /// The arms' middle position, and how far shoulders and elbows swing about it.
    Swing arms{0.f, 14.f, 6.f};
    float armSwing = 5.f;
    float elbowSwing = 3.f;

    Stance At(float phase) const;
    /// The looping clip with its root motion. `restyle` may change each stance: to give the arms something to hold.
    engine::Clip Animated(engine::Symbol name,
                          const std::function<Stance(const Stance&, float phase)>& restyle = {}) const;
};

}  // namespace content::people
