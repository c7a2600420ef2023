#pragma once

#include "engine/scene/component.h"

namespace KavoGame::Character {

/// Marks the trigger volume by which quests and pick-ups know the player, and tells a mission's walkers when they are
/// within it.
class CharacterSensor final : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

/// Marks the trigger volume by which quests know the player in a vehicle.
class CharacterSource final : public engine::Component {};

}  // namespace KavoGame::Character
