#pragma once

#include <span>

#include "engine/animation/clip.h"

namespace engine::detail {

/// Postures at even intervals, the first at phase 0 and the last at phase 1.
struct Frames {
    Asset<const Skeleton> skeleton;
    std::vector<Vec3> rootPositions;
    /// Frame after frame. Each is on the same side as the one a frame before, so the two blend without a test.
    std::vector<Quat> rotations;

    /// The two frames around a phase.
    struct Between {
        Vec3 rootPosition;
        const Quat* before;
        const Quat* after;
        float t;
    };
    Between At(float phase) const;
};

struct ClipEvent {
    float phase;
    Symbol message;
    MessageArgument argument;
};

struct Track {
    Symbol key;  // of the property's path and name
    Property property;
    std::vector<Keyframe<float>> keys;
};

struct ClipData {
    Symbol name;
    float seconds = 1.f;
    bool loops = false;
    Vec3 velocity;
    float turnRate = 0.f;  // degrees a second
    Asset<const Frames> frames;
    std::vector<ClipEvent> events;  // in order of phase
    std::vector<Track> tracks;
};

/// A playing clip's position. It runs on past 1, whether or not the clip loops.
class Playhead {
public:
    Playhead() = default;
    explicit Playhead(float startPhase) : phase(startPhase) {}

    float Phase() const { return static_cast<float>(phase); }
    /// The phase within the clip, in 0..1.
    float Within(bool loops) const { return loops ? static_cast<float>(phase - std::floor(phase)) : Clamp01(Phase()); }
    /// Moves on and appends those of `events` that it passes going forward. The first move includes its starting point.
    void Advance(float phases, bool loops, std::span<const ClipEvent> events, std::vector<const ClipEvent*>& passed);

private:
    double phase = 0.0;  // a float would stutter after some hours of one loop
    bool hasMoved = false;
};

}  // namespace engine::detail
