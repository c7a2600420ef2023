#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace KavoGame::Character::Input {

/// A moving average in which each sample weighs `coef` times as much as the next newer one. The oldest stored sample
/// does not count, so a filter of 10 averages 9; it needs at least 2.
template <class T>
class WeightedFilter {
public:
    WeightedFilter(int samplesNum, float coef)
        : samples(static_cast<std::size_t>(samplesNum)), weightCoef(coef), numSamples(samplesNum) {}

    void AddSample(T sample) {
        std::shift_right(samples.begin(), samples.end(), 1);
        samples.front() = sample;

        T sum{};
        float totalWeight = 0.f;
        float weight = 1.f;
        for (const T& each : GetSamples().first(static_cast<std::size_t>(numSamples - 1))) {
            sum += each * weight;
            totalWeight += weight;
            weight *= weightCoef;
        }
        value = sum / totalWeight;
    }

    /// Zero until the first sample.
    T GetValue() const { return value; }
    /// The newest first.
    std::span<const T> GetSamples() const { return samples; }
    /// The value follows only with the next sample.
    void Reset(T resetVal) { std::ranges::fill(samples, resetVal); }

private:
    T value{};
    std::vector<T> samples;
    float weightCoef;
    int numSamples;
};

using InputFilter = WeightedFilter<engine::Vec2>;
using PositionFilter = WeightedFilter<engine::Vec3>;

/// Feeds a direction to a filter, and answers the level direction, of length 1, that comes out.
inline engine::Vec3 SmoothedHeading(InputFilter& filter, engine::Vec3 direction) {
    filter.AddSample({direction.x, direction.z});
    return engine::Normalized(engine::Vec3{filter.GetValue().x, 0.f, filter.GetValue().y});
}

}  // namespace KavoGame::Character::Input
