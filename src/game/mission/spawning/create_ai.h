#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace game {

class AIContoller;
class Node;

/// Fills the town around its own object, up to the caps of `AIContoller`: people anywhere, and vehicles on road nodes
/// that the camera does not see. A mission gets vehicles only.
class CreateAI final : public engine::Component {
public:
    engine::LayerMask nodeMask = engine::LayerMask::All();
    /// Seconds between two rounds.
    float InstantiateTime = 2.f;
    bool createVehicles = true;
    bool createHumans = true;
    /// No vehicle appears with another this close to its node.
    float offsetDistance = 25.f;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void CreateHuman(const engine::Template& kind);
    void CreateVehicles();
    void CreateVehicle(const Node& node);
    bool IsFree(engine::Vec3 spot) const;

    float vehicleTimer = 0.f;
    float humanTimer = 0.f;
    engine::Ref<AIContoller> AICScript;
    /// The vehicle drawn last, and the one placed last.
    engine::Template AIVehicle;
    engine::Ref<engine::Object> AiVehicleCreated;
    /// How the last vehicle on a two-way road set off: 1 one way, 2 the other.
    int randomWay = 0;
};

/// On a pooled person or vehicle: returns it to the pool once the hero is far away. The people of a mission stay.
class DestroyFarObject final : public engine::Component {
public:
    float clearDistance = 150.f;
    /// At or above this object.
    engine::Ref<engine::Object> myRoot;
    /// What it counts as.
    bool human = false;
    bool vehicle = false;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// On a police officer: a wanted star for as long as the officer is in play.
class PoliceManager final : public engine::Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
