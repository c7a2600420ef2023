#include "engine/math/rotation.h"

namespace engine {
namespace {

/// Rotations whose dot product is above this (about 0.16 degrees apart) count as equal.
constexpr float kSameRotationDot = 1.f - 1e-6f;

float ToFullCircle(double radians) {
    constexpr double kRoundingNoise = 1e-4;  // degrees; keeps a level object from reading 359.99999
    const double degrees = radians * (180.0 / std::numbers::pi);
    if (std::abs(degrees) < kRoundingNoise) return 0.f;
    return static_cast<float>(degrees < 0.0 ? degrees + 360.0 : degrees);
}

Vec3 AnyPerpendicular(Vec3 unit) {
    return Normalized(Cross(unit, std::abs(unit.x) < 0.9f ? kRight : kBack));
}

float DivideOrZero(float value, float divisor) {
    return divisor == 0.f ? 0.f : value / divisor;
}

Vec3 DivideOrZero(Vec3 v, Vec3 by) {
    return {DivideOrZero(v.x, by.x), DivideOrZero(v.y, by.y), DivideOrZero(v.z, by.z)};
}

}  // namespace

Quat Euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(Radians(yaw), kUp) * glm::angleAxis(Radians(pitch), kRight) *
           glm::angleAxis(Radians(roll), kForward);
}

Vec3 EulerAngles(Quat rotation) {
    // The columns of yaw * pitch * roll: forward is (sin y cos p, -sin p, cos y cos p), and the heights of right and up
    // are cos p sin r and cos p cos r.
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat{rotation}));
    const glm::dvec3 right = axes[0];
    const glm::dvec3 up = axes[1];
    const glm::dvec3 forward = axes[2];
    const double cosPitch = std::hypot(forward.x, forward.z);
    const float pitch = ToFullCircle(std::atan2(-forward.y, cosPitch));

    constexpr double kVertical = 1e-5;  // straight up or down, yaw and roll are the same turn; it is given as yaw
    if (cosPitch < kVertical) return {pitch, ToFullCircle(std::atan2(-right.z, right.x)), 0.f};
    return {pitch, ToFullCircle(std::atan2(forward.x, forward.z)), ToFullCircle(std::atan2(right.y, up.y))};
}

Quat AroundAxis(Vec3 axis, float degrees) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    const Vec3 x = Normalized(Cross(Normalized(up), z));
    if (x == kZero) return RotationBetween(kForward, z);
    return Normalized(glm::quat_cast(glm::mat3{x, Cross(z, x), z}));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = Dot(a, b);
    if (cosine < -kSameRotationDot) return AroundAxis(AnyPerpendicular(a), 180.f);
    return Normalized(Quat{1.f + cosine, Cross(a, b)});
}

Quat Normalized(Quat rotation) {
    return glm::normalize(rotation);
}

float AngleBetween(Quat a, Quat b) {
    return Near(a, b) ? 0.f : Degrees(2.f * std::acos(std::abs(glm::dot(a, b))));
}

bool Near(Quat a, Quat b) {
    return std::abs(glm::dot(a, b)) > kSameRotationDot;
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    return Normalized(from * (1.f - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = AngleBetween(current, target);
    return angle == 0.f || angle <= maxDegrees ? target : Slerp(current, target, maxDegrees / angle);
}

Vec3 Pose::Unapply(Vec3 point) const {
    return DivideOrZero(Inverse(rotation) * (point - position), scale);
}

Mat4 Pose::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0.f}, Vec4{axes[1] * scale.y, 0.f}, Vec4{axes[2] * scale.z, 0.f},
            Vec4{position, 1.f}};
}

Pose Pose::RelativeTo(const Pose& parent) const {
    return {parent.Unapply(position), Normalized(Inverse(parent.rotation) * rotation),
            DivideOrZero(scale, parent.scale)};
}

}  // namespace engine
