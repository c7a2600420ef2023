#pragma once

#include "engine/math/vector.h"
#include "engine/scene/layers.h"

namespace KavoGame::Character::CharacterController {

enum class ObstacleType { None, ObstacleLow, ObstacleMedium, ObstacleHigh };

/// Something in a humanoid's way with room to stand on it. With the type `None`, everything else is 0.
struct Obstacle {
    ObstacleType Type = ObstacleType::None;
    /// On its top, a little way in from the edge.
    engine::Vec3 WallPoint;
    /// Of its front.
    engine::Vec3 WallNormal;
    /// From where the downward probe started to the top.
    float Height = 0.f;
    /// To its front.
    float Distance = 0.f;
};

namespace ObstacleHelper {

// Each type is lower than its height, in metres above the feet.
inline constexpr float HeightObstacleLow = 1.f;
inline constexpr float HeightObstacleMid = 1.5f;
inline constexpr float HeightObstacleHigh = 3.f;
/// The room that is needed on top.
inline constexpr float HeightCharacter = 2.f;

/// Looks along `dir` at knee height for a steep face, and then down from `maxHeight` above that for its top.
Obstacle FindObstacle(engine::Vec3 pos, engine::Vec3 dir, float maxDistance, float maxHeight,
                      engine::LayerMask layerMask);
/// For a top at `wall`, seen from feet at `ground`.
ObstacleType GetType(engine::Vec3 ground, engine::Vec3 wall);

}  // namespace ObstacleHelper
}  // namespace KavoGame::Character::CharacterController
