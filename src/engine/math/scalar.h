#pragma once

#include <cmath>
#include <limits>
#include <numbers>

// Units throughout: metres, kilograms, seconds and degrees, in 32-bit floats.
namespace engine {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180.f);
}
constexpr float Degrees(float radians) {
    return radians * (180.f / kPi);
}
constexpr float Square(float value) {
    return value * value;
}

/// Tests the lower bound first and, unlike `std::clamp`, is defined for `min > max`.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0.f ? 1.f : -1.f;
}

/// Halves go to the even neighbour. Values beyond the range of `int` saturate, and not-a-number gives 0.
int RoundToInt(double value);
inline int FloorToInt(double value) {
    return RoundToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return RoundToInt(std::ceil(value));
}

/// Like every blend here, it clamps `t` to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// Where `value` lies between `from` (0) and `to` (1), clamped; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}
/// Blends along the cubic 3t² - 2t³.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3.f - 2.f * t));
}

/// Wraps `value` into 0..length.
float Wrap(float value, float length);
/// Runs from 0 up to `length` and back again as `value` grows.
float Bounce(float value, float length);
/// Lands exactly on `target` once it is within `maxStep`.
float MoveTowards(float current, float target, float maxStep);

/// The shorter way round from one angle to another, in -180..180.
float AngleDifference(float from, float to);
float LerpAngle(float from, float to, float t);

/// One step of `seconds` of a critically damped spring that reaches `target` in about `smoothTime` and never passes it.
/// `velocity` carries the spring's state from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds,
                 float maxSpeed = kInfinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float seconds,
                      float maxSpeed = kInfinity);

}  // namespace engine
