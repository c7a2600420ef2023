#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// A trigger around the sprinting hero that hurts whatever enters it.
class ShieldSprint final : public engine::Component {
public:
    int dmg = 0;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A trigger that burns the hero in every step that it stays inside.
class FireTrigger final : public engine::Component {
    void OnTriggerStay(engine::Collider& other) override;
};

/// The flames that the hero leaves while it both sprints and touches the ground. The four switches are also animation
/// events.
class FireTrailPrintHandler final : public engine::Component {
public:
    FireTrailPrintHandler();

    void UpdateTrailPosition(engine::Vec3 position) { FireTrail->SetPosition(position); }
    void ActivateTrail() { Switch(Ground, true); }
    void DeActivateTrail() { Switch(Ground, false); }
    void ActivateSprint() { Switch(Sprint, true); }
    void DeActivateSprint() { Switch(Sprint, false); }

    engine::Ref<engine::Object> FireTrail;
    std::vector<engine::Ref<engine::ParticleEmitter>> Particles;
    bool IsActive = false;

private:
    void Switch(bool& condition, bool holds);

    bool Sprint = false;
    bool Ground = false;
};

}  // namespace game
