/*
 * Evaluates blend curves directly from their polynomials, with no state and no check of the input.
 */
#include "game/camera_input/utils/interpolation.h"

#include "game/camera_input/utils/camera_math.h"

namespace KavoGame::Character::Utils::Interpolation {

using engine::Vec3;

float LerpExpN(float a, float b, float t, float n) {
    return Lerp(a, b, Math::ExpN(t, n));
}

Vec3 Cubic(Vec3 y0, Vec3 y1, Vec3 y2, Vec3 y3, float mu) {
    // At mu 0 only a3 is left, which is y1; at 1 the four terms add up to y2.
    const Vec3 a0 = y3 - y2 - y0 + y1;
    const Vec3 a1 = y0 - y1 - a0;
    const Vec3 a2 = y2 - y0;
    const Vec3 a3 = y1;
    return a0 * (mu * mu * mu) + a1 * (mu * mu) + a2 * mu + a3;
}

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (p0 * (-t3 + 2.f * t2 - t) + p1 * (3.f * t3 - 5.f * t2 + 2.f) + p2 * (-3.f * t3 + 4.f * t2 + t) +
                   p3 * (t3 - t2));
}

float EaseInOutCubic(float time, float start, float change, float duration) {
    // Time is counted in half durations: for a duration of 2, time 1 gives t 1 and u -1, so half
    // the change is reached.
    const float t = time / (duration / 2.f);
    const float u = t - 2.f;
    return start + change / 2.f * (t < 1.f ? t * t * t : u * u * u + 2.f);
}

}  // namespace KavoGame::Character::Utils::Interpolation
