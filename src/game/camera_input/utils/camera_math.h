#pragma once

#include <array>

#include "engine/math/geometry.h"

namespace engine {
class Camera;
}

// The cameras' angles are radians, and their pitch is positive upwards.
namespace KavoGame::Character::Utils::Math {

void ToSpherical(engine::Vec3 direction, float& yaw, float& pitch);
engine::Vec3 ToCartesian(float yaw, float pitch);
float YawOf(engine::Vec3 direction);

/// The level direction of `v`.
engine::Vec3 VectorXZ(engine::Vec3 v);
/// Takes the roll out.
engine::Quat CorrectRotationUp(engine::Quat rotation);

/// Wraps by one turn at most.
void ToPIRange(float& angle);

bool IsInRange(float value, float min, float max);
/// 1 for an empty range.
float NormalizeValueInRange(float value, float min, float max);
float DeNormalizeValueInRange(float value, float min, float max);

float ExpN(float value, float n);
float Sqr(float value);
float ConvergeToValue(float target, float current, float speed, float seconds);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float seconds);

std::array<engine::Vec3, 4> GetNearPlanePoints(const engine::Camera& camera);
engine::Vec3 Intersection3Planes(const engine::Plane& a, const engine::Plane& b, const engine::Plane& c);

}  // namespace KavoGame::Character::Utils::Math
