#pragma once

#include "engine/scene/object.h"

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
    // Never, so that the first enabling spawns at once: a time one respawn back could round to just too late.
    float lostControllTime = -engine::kInfinity;
};

}  // namespace KavoGame::GlobalComponent
