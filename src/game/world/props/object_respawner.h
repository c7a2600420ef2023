#pragma once

#include "engine/scene/object.h"

namespace KavoGame::Character::CharacterController {
class HitEntity;
}
namespace KavoGame::PickUps {
class PickUp;
}

namespace KavoGame::GlobalComponent {

enum class RespawnedObjectType { Entity, Pickup };

/// Keeps a person, a vehicle or a pick-up from the pool at its place. It acts only when it is switched on, which its
/// sector does. What was killed or taken stays away for a while.
class ObjectRespawner final : public engine::Component {
public:
    engine::Template ObjectTemplate;
    RespawnedObjectType ObjectType = RespawnedObjectType::Entity;
    float RespawnTime = 60.f;  // seconds of game time
    /// An armed person attacks everybody but its friends.
    bool SpawnGuardNpc = false;

private:
    void OnCreate() override;
    void OnEnable() override;

    void Respawn();
    bool WasLost() const;

    engine::Ref<engine::Object> controlledObject;
    // What of it tells whether it was killed or taken.
    engine::Ref<Character::CharacterController::HitEntity> controlledEntity;
    engine::Ref<PickUps::PickUp> controlledPickup;
    // Never: one respawn time before the start can round to a hair too late, and one switched on at once stays empty.
    float lostControllTime = -engine::kInfinity;
};

}  // namespace KavoGame::GlobalComponent
