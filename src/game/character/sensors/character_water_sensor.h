#pragma once

#include "engine/scene/component.h"

namespace KavoGame::Enemy {
class RagdollStatus;
}
namespace KavoGame::GlobalComponent {
class UnderwaterEffect;
}

namespace KavoGame::Character {

namespace CharacterController {
class Human;
}

/// A trigger volume on a humanoid. It remembers the surface of the last water that it entered, and tells the humanoid
/// four times a second whether its head is below that.
class CharacterWaterSensor final : public engine::Component {
public:
    /// How far the top of the head is above the humanoid's origin, in metres.
    static constexpr float depthOfset = 1.6f;
    static constexpr float depthOfsetForRagdol = 1.8f;

    /// Scales the harm of drowning.
    int DamageCounter = 1;

    /// Serves the humanoid that it is on or under, as it does by itself when it first runs.
    void Init();
    /// Moves onto that humanoid, and serves it.
    void Init(CharacterController::Human& human);
    /// Serves a ragdoll, which drowns as soon as it meets water.
    void Init(Enemy::RagdollStatus& ragdoll);
    void DeInit();
    /// Measures the surface again. Where there is no water, the last one stands.
    void ChangeWater();

private:
    static constexpr float slowUpdateTime = 0.25f;  // seconds
    static constexpr float defaultDepth = -10.f;

    void OnCreate() override;
    void OnEnable() override { BaseInit(); }
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void BaseInit();
    engine::Routine Drowing();

    static inline int WaterLayerNumber = -1;  // looked up by the first sensor

    engine::Ref<Enemy::RagdollStatus> RagdollStatus;
    engine::Ref<CharacterController::Human> mainHuman;
    float depth = defaultDepth;  // the height of the surface
    bool isPlayer = false;
    engine::Ref<GlobalComponent::UnderwaterEffect> underwaterEffect;  // the player's only
};

}  // namespace KavoGame::Character
