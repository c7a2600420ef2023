#include "game/character/locomotion/dont_go_through_things.h"

#include "engine/scene/hook_calls.h"
#include "game/character/locomotion/animation_controller.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSetBack = 0.9f;          // of the smallest extent
constexpr float kSpeedAfterImpact = 5.f;  // metres a second, at most

}  // namespace

void DontGoThroughThings::OnCreate() {
    body = Self().Get<Body>();
    collider = Self().Get<Collider>();
    controller = Self().Get<KavoGame::Character::CharacterController::AnimationController>();
    const Vec3 size = collider->WorldBounds().Size();
    smallestExtent = std::min({size.x, size.y, size.z}) * 0.5f;
}

void DontGoThroughThings::OnEnable() {
    previousPosition = Self().Position();
}

void DontGoThroughThings::OnStep() {
    // A move shorter than the collider is thick cannot have skipped anything, and its ray would trip over the ground.
    const Vec3 way = Self().Position() - previousPosition;
    if (Length(way) > smallestExtent && !(controller && controller->IsCuttingACorner())) Retrace(way);
    previousPosition = Self().Position();
}

void DontGoThroughThings::Retrace(Vec3 way) {
    for (const physics::Hit& hit : physics::CastRayThrough({previousPosition, way}, Length(way))) {
        if (!hit.collider || hit.object->IsInside(Self())) continue;
        if (hit.collider->IsTrigger()) {
            HookCalls::Trigger(*hit.object, Hook::TriggerEnter, *collider);
            continue;
        }
        Self().SetPosition(hit.point - Normalized(way) * smallestExtent * kSetBack);
        body->SetVelocity(ClampLength(body->Velocity(), kSpeedAfterImpact));
        return;
    }
}

}  // namespace game
