#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/math/rotation.h"

namespace engine {

/// A small generator that gives the same numbers for the same seed on every platform, which the distributions of the
/// standard library do not promise.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Bits();
    /// In 0..1, without 1.
    float Value();
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From `min` up to but not including `end`; `min` when the two are equal.
    int Range(int min, int end);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InCircle();
    Vec3 InSphere();
    Vec3 Direction();
    Quat Rotation();

    /// One element of a container. Throws when there is none.
    auto& Pick(auto& items) {
        if (std::empty(items)) throw std::out_of_range("Nothing to pick from");
        return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
    }

private:
    std::uint64_t state;
};

/// The game's stream, seeded by the host. Whatever only draws or sounds keeps a stream of its own, so that a run
/// without a window plays the same game.
RandomStream& Random();

}  // namespace engine
