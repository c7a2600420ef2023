/*
 * Measures what stands in front of a character by casting rays, and sorts it by height.
 * FindObstacle looks ahead for a steep face, then down behind its edge for the top, and GetType
 * checks the headroom there. A failed probe ends the search with an empty result.
 */
#include "game/character/locomotion/obstacle_helper.h"

#include <algorithm>

#include "engine/physics/queries.h"

namespace KavoGame::Character::CharacterController::ObstacleHelper {

using namespace engine;

namespace {

constexpr float kKneeHeight = 0.5f;   // metres
constexpr float kInFromEdge = 0.25f;  // metres
/// The normal of a face that can be vaulted rises less than this.
constexpr float kSteep = 0.2f;

bool IsSolid(const physics::Hit& hit) {
    return !hit.collider->IsTrigger();
}

bool IsSteepFace(const physics::Hit& hit) {
    return IsSolid(hit) && hit.normal.y < kSteep;
}

}  // namespace

Obstacle FindObstacle(Vec3 pos, Vec3 dir, float maxDistance, float maxHeight, LayerMask layerMask) {
    const physics::Hits ahead = physics::CastRayThrough({pos + kUp * kKneeHeight, dir}, maxDistance, layerMask);
    const auto face = std::ranges::find_if(ahead, IsSteepFace);
    if (face == ahead.end()) return {};

    // For a level `dir` and a maxHeight of 3, the ray runs from 3.5 down to 0.5 metres above
    // `pos`, so lower tops are not found.
    const Vec3 above = face->point + dir * kInFromEdge + kUp * maxHeight;
    const physics::Hits below = physics::CastRayThrough({above, kDown}, maxHeight);
    const auto top = std::ranges::find_if(below, IsSolid);
    if (top == below.end()) return {};

    const ObstacleType type = GetType(pos, top->point);
    if (type == ObstacleType::None) return {};
    return {type, top->point, face->normal, top->distance, face->distance};
}

ObstacleType GetType(Vec3 ground, Vec3 wall) {
    constexpr float kOffTheTop = 0.01f;  // metres, so that the ray cannot hit the top itself
    if (physics::CastRay({wall + kUp * kOffTheTop, kUp}, HeightCharacter - kOffTheTop)) return ObstacleType::None;

    const float height = wall.y - ground.y;
    // The limits are exclusive: a top at 1.2 metres is medium, one at 1.5 is high, and one at 3 is
    // no obstacle to climb.
    if (height < HeightObstacleLow) return ObstacleType::ObstacleLow;
    if (height < HeightObstacleMid) return ObstacleType::ObstacleMedium;
    return height < HeightObstacleHigh ? ObstacleType::ObstacleHigh : ObstacleType::None;
}

}  // namespace KavoGame::Character::CharacterController::ObstacleHelper
