#include "content/art/people/motion/gait.h"

namespace content::people {

using namespace engine;

namespace {

/// The cubic from `from` to `to` that leaves and arrives with the given slopes.
float Curve(float from, float fromSlope, float to, float toSlope, float t) {
    return SmoothStep(from, to, t) + t * (1.f - t) * (fromSlope * (1.f - t) - toSlope * t);
}

/// Rises from 0 to 1 at `peak` and comes down to 0 at 1.
float Hump(float t, float peak) {
    return t < peak ? Curve(0.f, 1.f, 1.f, 0.f, t / peak) : Curve(1.f, 0.f, 0.f, -0.8f, (t - peak) / (1.f - peak));
}

float FootRoll(const Gait& gait, const Step& step) {
    constexpr float kFlatFrom = 0.22f;  // parts of the time that it bears weight
    constexpr float kFlatUntil = 0.5f;
    constexpr float kTrailingRoll = 330.f;  // degrees for each metre of lift: a high foot trails, sole up
    if (step.swung > 0.f) {
        const float trailing = kTrailingRoll * gait.lift * Square(1.f - step.swung) * step.swung * 3.f;
        return SmoothStep(gait.pushRoll, gait.strikeRoll, step.swung) + trailing;
    }
    return gait.strikeRoll * Square(InverseLerp(kFlatFrom, 0.f, step.borne)) +
           gait.pushRoll * Square(InverseLerp(kFlatUntil, 1.f, step.borne));
}

Plant Foot(const Gait& gait, float side, float phase) {
    constexpr float kSplay = 5.f;  // degrees
    const Step step{phase, gait.bearing};
    const Vec3 home = Euler(0.f, gait.heading, 0.f) * Vec3{side * gait.track, 0.f, -gait.trail};
    const Vec3 point =
        home + gait.velocity * (gait.seconds * step.ahead) + kUp * (gait.lift * Hump(step.swung, gait.liftPeak));
    return {point, gait.heading + side * kSplay, FootRoll(gait, step)};
}

/// `phase` is that of the foot on the same side, against which the arm swings. The forearm lags a little.
Swing SwingingArm(const Gait& gait, float phase) {
    constexpr float kElbowLag = 0.06f;
    Swing arm = gait.arms;
    arm.forward += gait.armSwing * Wave(phase);
    arm.elbow += gait.elbowSwing * Wave(phase - kElbowLag);
    return arm;
}

}  // namespace

Step::Step(float phase, float bearing) {
    const float sinceStrike = Wrap(phase + bearing / 2.f, 1.f);
    borne = Clamp01(sinceStrike / bearing);
    swung = InverseLerp(bearing, 1.f, sinceStrike);

    // It leaves at the speed of the ground, and is already drawing back when it comes down.
    const float groundSlope = bearing - 1.f;
    const float end = bearing / 2.f;
    ahead = swung > 0.f ? Curve(-end, groundSlope * 0.8f, end, groundSlope * 0.7f, swung) : end - sinceStrike;
}

Stance Gait::At(float phase) const {
    constexpr float kPelvisFollows = 0.65f;
    constexpr float kChestCounters = 2.1f;
    constexpr float kRollPerSway = 140.f;  // degrees a metre: the hip over the bearing foot rides high

    const float overLeft = Crest(phase);
    const float pelvisYaw = heading * kPelvisFollows;
    const float turn = -twist * Wave(phase);
    const float roll = -sway * kRollPerSway * overLeft;
    const float nod = 0.1f * lean * Crest(2.f * phase - 0.1f);
    return Stance{}
        .Hips(-sway * overLeft, -sink + bob * Crest(2.f * phase), 0.f)
        .Pelvis(lean * 0.6f, pelvisYaw + turn, roll)
        .Torso(lean * 0.4f + nod, -pelvisYaw - turn * kChestCounters, -roll * 1.3f)
        .Head(lean * 0.2f + nod * 0.5f, -turn * 0.15f)
        .Left(Foot(*this, -1.f, phase))
        .Right(Foot(*this, 1.f, phase + 0.5f))
        .Left(SwingingArm(*this, phase))
        .Right(SwingingArm(*this, phase + 0.5f));
}

Clip Gait::Animated(Symbol name, const std::function<Stance(const Stance&, float)>& restyle) const {
    return Cycle(name, seconds, [&](float phase) { return restyle ? restyle(At(phase), phase) : At(phase); })
        .Moving(velocity);
}

}  // namespace content::people
