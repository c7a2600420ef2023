/*
 * Moves a point after a goal with damping, once the goal has left a dead zone around the point.
 * The zone turns with the camera, and its ring is redrawn only while a zone is set.
 */
#include "game/camera_input/modes/follow_point.h"

#include "engine/scene/time.h"
#include "game/camera_input/config/config.h"
#include "game/camera_input/utils/camera_math.h"
#include "game/camera_input/utils/ring_primitive.h"

namespace KavoGame::Character::Modes {

using namespace engine;
using namespace Utils;

namespace {

constexpr float kRingRadius = 3.f;
constexpr float kRingWidth = 0.1f;
constexpr float kRingHeight = 2.f;
constexpr int kRingSegments = 50;

}  // namespace

bool FollowPoint::IsRigid(const Config::Config& config) {
    return config.GetFloat("Spring") <= 0.f && config.GetVector2("DeadZone") == Vec2{};
}

void FollowPoint::ShowRing() {
    if (debugRing) return;
    debugRing = RingPrimitive::Create(kRingRadius, kRingRadius, kRingWidth, kRingSegments, Color::Hex(0xff0000));
}

void FollowPoint::Follow(Vec3 goal, const Config::Config& config, const Object& camera) {
    if (const Vec2 zone = config.GetVector2("DeadZone"); zone != Vec2{}) {
        if (debugRing) {
            RingPrimitive::Generate(*debugRing, zone.x, zone.y, kRingSegments, kRingWidth);
            debugRing->SetPositionAndRotation(targetPos + kUp * kRingHeight, LookRotation(Flat(camera.Forward())));
        }
        const Vec3 way = goal - targetPos;
        const float bearing = Math::YawOf(camera.DirectionToLocal(way));
        // The reach depends on the direction: a zone of (3, 4) gives 3 straight across the view, 4
        // straight along it and about 3.5 halfway between.
        const float reach = Length(Vec2{std::sin(bearing), std::cos(bearing)} * zone);
        // Also keeps a `way` of zero length from being normalized below.
        if (Length(way) <= reach) return;
        // Aims for the zone's edge: 5 away with a reach of 3, the point has 2 to go.
        goal -= Normalized(way) * reach;
    }
    targetPos = SmoothDamp(targetPos, goal, springVelocity, config.GetFloat("Spring"), time::Delta());
}

}  // namespace KavoGame::Character::Modes
