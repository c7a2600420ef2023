#pragma once

#include <algorithm>

#include "engine/math/vector.h"

namespace engine::detail {

/// A critically damped spring that is `gap` from its rest, moving at v, is (gap + (v + ω gap) t) e^(-ω t) from it after
/// a time t. A cubic stands in for the exponential; the game's cameras are tuned to exactly this one.
template <int N>
Vector<N> SpringStep(Vector<N> current, Vector<N> target, Vector<N>& velocity, float smoothTime, float seconds,
                     float maxSpeed) {
    constexpr float kShortestSmoothTime = 0.0001f;
    smoothTime = std::max(smoothTime, kShortestSmoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * seconds;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);

    const Vector<N> gap = ClampLength(current - target, maxSpeed * smoothTime);
    const Vector<N> drift = (velocity + omega * gap) * seconds;
    const Vector<N> next = current - gap + (gap + drift) * decay;

    const bool passedTarget = Dot(target - current, next - target) > 0.f;
    velocity = passedTarget ? Vector<N>{} : (velocity - omega * drift) * decay;
    return passedTarget ? target : next;
}

}  // namespace engine::detail
