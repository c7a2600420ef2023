/*
 * Stateless helpers for the cameras: directions to angles and back, range and easing arithmetic,
 * and the corners of the near plane. Yaw is 0 along z and grows towards x, and ToCartesian undoes
 * ToSpherical for directions of unit length.
 */
#include "game/camera_input/utils/camera_math.h"

#include "engine/render/camera.h"

namespace KavoGame::Character::Utils::Math {

using namespace engine;

void ToSpherical(Vec3 direction, float& yaw, float& pitch) {
    yaw = YawOf(direction);
    // The direction may have any length other than 0. The second argument is never negative, so
    // the pitch stays within a quarter turn up or down.
    pitch = std::atan2(direction.y, Length(Flat(direction)));
}

Vec3 ToCartesian(float yaw, float pitch) {
    return {std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
}

float YawOf(Vec3 direction) {
    return std::atan2(direction.x, direction.z);
}

Vec3 VectorXZ(Vec3 v) {
    return Normalized(Flat(v));
}

Quat CorrectRotationUp(Quat rotation) {
    return LookRotation(rotation * kForward);
}

void ToPIRange(float& angle) {
    // An angle of 4 becomes about -2.28, but 10 becomes about 3.72, which is still outside the
    // range.
    if (angle < -kPi) angle += 2.f * kPi;
    if (angle > kPi) angle -= 2.f * kPi;
}

bool IsInRange(float value, float min, float max) {
    return min <= value && value <= max;
}

float NormalizeValueInRange(float value, float min, float max) {
    return max > min ? InverseLerp(min, max, value) : 1.f;
}

float DeNormalizeValueInRange(float value, float min, float max) {
    return Lerp(min, max, value);
}

float ExpN(float value, float n) {
    // Raises to a power by logarithms: 8 and 1/3 give 2. A negative value gives NaN.
    return std::exp(std::log(value) * n);
}

float Sqr(float value) {
    return Square(value);
}

float ConvergeToValue(float target, float current, float speed, float seconds) {
    return MoveTowards(current, target, speed * seconds);
}

// A critically damped spring. The caller keeps the velocity and hands it back on the next call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float seconds) {
    constexpr float kShortestSmoothTime = 0.0001f;
    smoothTime = std::max(kShortestSmoothTime, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * seconds;
    // Approximates exp(-x): at x = 1 it gives about 0.368.
    const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float temp = (velocity + omega * change) * seconds;
    velocity = (velocity - omega * temp) * e;
    float output = (current - change) + (change + temp) * e;
    // True when the step has passed the target: going from 9 to 10, an output of 10.2 is set to 10
    // and the spring comes to rest.
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        velocity = 0.f;
    }
    return output;
}

std::array<Vec3, 4> GetNearPlanePoints(const Camera& camera) {
    const auto [left, right, bottom, top, near, far] = camera.ViewFrustum().planes;
    // The corners go round the rectangle, so neighbours in the array share an edge.
    return {Intersection3Planes(near, left, bottom), Intersection3Planes(near, bottom, right),
            Intersection3Planes(near, right, top), Intersection3Planes(near, top, left)};
}

Vec3 Intersection3Planes(const Plane& a, const Plane& b, const Plane& c) {
    // Solves normal · p + offset = 0 for all three planes, so offsets of -2, -3 and -4 on the x, y
    // and z axes meet at (2, 3, 4). If two planes are parallel the divisor is 0 and there is no
    // such point.
    const Vec3 bc = Cross(b.normal, c.normal);
    return -(a.offset * bc + b.offset * Cross(c.normal, a.normal) + c.offset * Cross(a.normal, b.normal)) /
           Dot(a.normal, bc);
}

}  // namespace KavoGame::Character::Utils::Math
