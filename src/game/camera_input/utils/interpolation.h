#pragma once

#include "engine/math/vector.h"

// Blends of floats and vectors along fixed curves. Unlike the engine's, they do not clamp `t`.
namespace KavoGame::Character::Utils::Interpolation {

template <class T>
T Lerp(T a, T b, float t) {
    return a * (1.f - t) + b * t;
}

/// Starts and ends softly.
template <class T>
T LerpS(T a, T b, float t) {
    return Interpolation::Lerp(a, b, 3.f * t * t - 2.f * t * t * t);
}

/// Starts as fast as a straight blend, and ends softly.
template <class T>
T LerpS2(T a, T b, float t) {
    return Interpolation::Lerp(a, b, t + t * t - t * t * t);
}

/// Runs backwards: from `b` at 0, softly to `a` at 1.
template <class T>
T LerpS3(T a, T b, float t) {
    return Interpolation::Lerp(a, b, 1.f - t - t * t + t * t * t);
}

/// By `t` to the power of `n`.
float LerpExpN(float a, float b, float t, float n);

/// Both run from the second point to the third.
engine::Vec3 Cubic(engine::Vec3 y0, engine::Vec3 y1, engine::Vec3 y2, engine::Vec3 y3, float mu);
engine::Vec3 CatmullRom(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t);

float EaseInOutCubic(float time, float start, float change, float duration);

}  // namespace KavoGame::Character::Utils::Interpolation
