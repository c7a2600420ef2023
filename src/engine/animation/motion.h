#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/animation/clip.h"

namespace engine {

/// What a state plays: nothing, a clip, or a blend of other motions. The clips of a blend keep in step: all are at the
/// same phase, so cycles that put the same foot down at the same phase blend without sliding.
///
///     Blended("Speed", {{0.f, idle}, {0.5f, walk}, {1.f, run}})
///     Blended("Side", "Ahead", {{{0.f, 0.f}, idle}, {{0.f, 1.f}, forward}, {{1.f, 0.f}, right}})
class Motion {
public:
    template <class Position>
    struct Placed;
    /// One of the clips that a motion comes down to, and its share.
    struct Share {
        const detail::ClipData* clip;
        float weight;
    };

    Motion() = default;
    Motion(Clip single) : clip(std::move(single)) {}

    /// Appends the clips that have a share of `weight` at these values of the machine's parameters.
    void Weigh(std::span<const float> parameters, float weight, std::vector<Share>& shares) const;

private:
    friend class StateMachine;
    friend Motion Blended(Symbol, std::vector<Placed<float>>);
    friend Motion Blended(Symbol, Symbol, std::vector<Placed<Vec2>>);

    struct Axis {
        Symbol parameter;
        std::size_t index = 0;  // found when the machine is complete
    };

    void WeighOnLine(std::span<const float> parameters, float weight, std::vector<Share>& shares) const;
    void WeighOnPlane(std::span<const float> parameters, float weight, std::vector<Share>& shares) const;
    float Influence(std::size_t part, Vec2 point) const;

    std::optional<Clip> clip;
    std::vector<Axis> axes;
    std::vector<Motion> parts;
    std::vector<Vec2> positions;  // of the parts
};

template <class Position>
struct Motion::Placed {
    Position position;
    Motion motion;
};

/// Blends the two motions on either side of a parameter's value, and holds the outermost beyond them. An int or a bool
/// parameter picks one. Throws unless the positions rise.
Motion Blended(Symbol parameter, std::vector<Motion::Placed<float>> motions);
/// Blends the motions around the point that two parameters give.
Motion Blended(Symbol x, Symbol y, std::vector<Motion::Placed<Vec2>> motions);

}  // namespace engine
