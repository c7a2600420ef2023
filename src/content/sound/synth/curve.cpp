/*
 * Builds values that change over time, for pitch, gain and filters. A curve wraps a function of
 * the time in seconds and the length of the whole sound. Paths stretch to that length, while
 * wobble, wander and settling go by seconds alone. Each operation returns a new curve that holds
 * copies of its parts, so the originals need not live on.
 */
#include "content/sound/synth/curve.h"

#include <algorithm>
#include <cmath>

#include "content/sound/synth/signal.h"
#include "engine/math/random.h"

namespace content::synth {

Curve::Curve(double constant) : function([constant](double, double) { return constant; }) {}

Curve::Curve(std::initializer_list<double> path) : Curve(Through(path)) {}

// The path needs at least one point. Points are evenly spaced, and the last one holds beyond the
// end.
Curve Curve::Through(std::vector<double> path) {
    return Curve{[path = std::move(path)](double time, double length) {
        const std::size_t last = path.size() - 1;
        // For {60, 150, 120, 75} at half the length, `place` is 1.5, so the value lies halfway
        // between 150 and 120: 135.
        const double place = std::min(time / length, 1.0) * static_cast<double>(last);
        const auto index = static_cast<std::size_t>(place);
        return std::lerp(path[index], path[std::min(index + 1, last)], place - static_cast<double>(index));
    }};
}

Curve Curve::operator*(const Curve& factor) const {
    return Curve{[a = *this, factor](double time, double length) { return a(time, length) * factor(time, length); }};
}

// Swings between 1 - depth and 1 + depth times the curve, starting at the curve's own value.
Curve Curve::Wobble(double depth, double hertz) const {
    return *this * Curve{[=](double time, double) { return 1 + depth * std::sin(kTurn * hertz * time); }};
}

Curve Curve::Wander(double depth, double hertz, int seed) const {
    const auto post = [seed](double index) {
        // The seed fills the upper 32 bits and the index the lower, so a post depends on these two
        // alone and the same wander can be repeated exactly. Time must not be negative.
        const auto key = static_cast<std::uint64_t>(seed) << 32 | static_cast<std::uint64_t>(index);
        return engine::RandomStream{key}.Range(-1.f, 1.f);
    };
    return *this * Curve{[=](double time, double) {
        const double index = std::floor(time * hertz);
        return 1 + depth * engine::SmoothStep(post(index), post(index + 1), static_cast<float>(time * hertz - index));
    }};
}

// After each `seconds` about 37% of the remaining distance is left, so `seconds` must not be zero.
Curve Settle(double from, double to, double seconds) {
    return Curve{[=](double time, double) { return to + (from - to) * std::exp(-time / seconds); }};
}

}  // namespace content::synth
