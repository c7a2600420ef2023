/*
 * Rounds, wraps and steps scalars. The angle functions share `AngleDifference`, which folds a
 * difference through `Wrap`; `LerpAngle` and `SmoothDampAngle` add it to their start, so their
 * results can leave 0..360.
 */
#include "engine/math/scalar.h"

#include <algorithm>

#include "engine/math/internal/spring.h"

namespace engine {

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Not-a-number would pass through `Clamp`, and casting it to `int` is undefined, so it is
    // caught first.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float Wrap(float value, float length) {
    // The clamp absorbs rounding. A tiny negative value can still give `length` itself.
    return length > 0.f ? Clamp(value - std::floor(value / length) * length, 0.f, length) : 0.f;
}

float Bounce(float value, float length) {
    // With length 3, a value of 4 wraps to 4 in 0..6, lies 1 from the middle, and gives 2.
    return length - std::abs(Wrap(value, 2.f * length) - length);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float AngleDifference(float from, float to) {
    const float difference = Wrap(to - from, 360.f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    return difference > 180.f ? difference - 360.f : difference;
}

float LerpAngle(float from, float to, float t) {
    return from + AngleDifference(from, to) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds, float maxSpeed) {
    Vector<1> carried{velocity};
    const Vector<1> next =
        detail::SpringStep(Vector<1>{current}, Vector<1>{target}, carried, smoothTime, seconds, maxSpeed);
    velocity = carried.x;
    return next.x;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float seconds, float maxSpeed) {
    return SmoothDamp(current, current + AngleDifference(current, target), velocity, smoothTime, seconds, maxSpeed);
}

}  // namespace engine
