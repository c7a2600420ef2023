#pragma once

#include <glm/glm.hpp>

#include "engine/math/scalar.h"

// Space is left-handed: x right, y up, z forward. Vectors start at zero. Prefer the functions here to GLM's own, which
// answer not-a-number for a zero vector.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Mat4 = glm::mat4;

inline constexpr Vec3 kZero{0.f, 0.f, 0.f};
inline constexpr Vec3 kOne{1.f, 1.f, 1.f};
inline constexpr Vec3 kRight{1.f, 0.f, 0.f};
inline constexpr Vec3 kLeft{-1.f, 0.f, 0.f};
inline constexpr Vec3 kUp{0.f, 1.f, 0.f};
inline constexpr Vec3 kDown{0.f, -1.f, 0.f};
inline constexpr Vec3 kForward{0.f, 0.f, 1.f};
inline constexpr Vec3 kBack{0.f, 0.f, -1.f};

/// Vectors that are closer than this count as equal, and a shorter one has no direction.
inline constexpr float kVectorTolerance = 1e-5f;

template <int N>
using Vector = glm::vec<N, float>;

template <int N>
float Dot(Vector<N> a, Vector<N> b) {
    return glm::dot(a, b);
}
template <int N>
float LengthSquared(Vector<N> v) {
    return Dot(v, v);
}
template <int N>
float Length(Vector<N> v) {
    return std::sqrt(LengthSquared(v));
}
template <int N>
float DistanceSquared(Vector<N> a, Vector<N> b) {
    return LengthSquared(a - b);
}
template <int N>
float Distance(Vector<N> a, Vector<N> b) {
    return Length(a - b);
}

/// The equality that game rules mean; `==` compares exactly.
template <int N>
bool Near(Vector<N> a, Vector<N> b) {
    return DistanceSquared(a, b) < Square(kVectorTolerance);
}

template <int N>
bool IsFinite(Vector<N> v) {
    return !glm::any(glm::isnan(v)) && !glm::any(glm::isinf(v));
}

/// A vector without a direction gives zero.
template <int N>
Vector<N> Normalized(Vector<N> v) {
    const float length = Length(v);
    return length > kVectorTolerance ? v / length : Vector<N>{};
}

template <int N>
Vector<N> ClampLength(Vector<N> v, float maxLength) {
    return LengthSquared(v) > Square(maxLength) ? Normalized(v) * maxLength : v;
}

template <int N>
Vector<N> Lerp(Vector<N> from, Vector<N> to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Lands exactly on `target` once it is within `maxStep`.
template <int N>
Vector<N> MoveTowards(Vector<N> current, Vector<N> target, float maxStep) {
    const float distance = Distance(current, target);
    return distance <= maxStep || distance == 0.f ? target : current + (target - current) / distance * maxStep;
}

/// In 0..180; 0 when either has no direction.
template <int N>
float AngleBetween(Vector<N> a, Vector<N> b) {
    const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
    return lengths < 1e-15f ? 0.f : Degrees(std::acos(Clamp(Dot(a, b) / lengths, -1.f, 1.f)));
}

/// Cross(kRight, kUp) is kForward.
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
/// The vector with its height set to 0.
constexpr Vec3 Flat(Vec3 v) {
    return {v.x, 0.f, v.z};
}
constexpr Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}

/// The part of `v` along `direction`, which need not have length 1.
Vec3 Project(Vec3 v, Vec3 direction);
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}
/// In -180..180; positive when `to` is clockwise of `from` for someone who looks down on the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// The spring of the scalar `SmoothDamp`, with the overshoot test made on the whole vector.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float seconds, float maxSpeed = kInfinity);

}  // namespace engine
