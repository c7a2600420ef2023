#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace engine {
class Body;
}
namespace KavoGame::Enemy {
class RagdollDamageReciever;
}

namespace KavoGame::Character {

namespace CharacterController {
class AnimationController;
class Player;
}  // namespace CharacterController

/// How hard each kind of target is launched.
struct SuperKickMultipliers {
    float car = 2.f;
    float motorcycle = 1.5f;
    float human = 5.f;
    /// Also for any other loose body.
    float ragdoll = 5.f;
    /// Props.
    float PDO = 1.5f;
};

/// The player's special kick, on a trigger volume in front of it. The first thing in the volume is the target, whatever
/// it is, so the volume's layer must meet only what can be kicked.
class SuperKick final : public engine::Component {
public:
    static constexpr engine::Symbol SuperKickAxisName = "SuperKick";
    /// Metres; a target that gets farther is forgotten.
    static constexpr float MaxKickDistance = 5.f;

    /// From the press until the kick has landed. Nobody gets into a vehicle meanwhile.
    static inline engine::PerRun<bool> isInKickState;

    /// Shown only while a kick is possible.
    engine::Ref<engine::Object> SuperKickButton;
    /// The player's.
    engine::Ref<engine::Body> MainRigidbody;
    engine::LayerMask GroundLayerMask;
    /// Seconds from the press to the hit.
    float TimeOffsetForAnimation = 0.5f;
    int staminaForKick = 50;
    SuperKickMultipliers multipliers;

private:
    void OnStart() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnStep() override;
    void OnFrame() override;

    void GroundCheck();
    void DistanceCheck();
    bool IsPossible() const;
    void EnableButton();
    void KickProcessing();
    void StaminaProcessing(bool spendStamina);
    void StartAnim();
    void Kick();
    void KickPerson(engine::Object& person);
    void KickRagdoll(Enemy::RagdollDamageReciever& bone);
    void KickLooseBody(engine::Body& body);
    void Push(engine::Body& r, float multiplier);

    engine::Ref<engine::Object> lastTarget;
    engine::Vec3 hitPosition;  // the target's
    float distance = 0.f;      // to the target, when last measured
    float currentMultipler = 0.f;
    float kickTimer = 0.f;      // seconds of cool-down
    bool isAbleToKick = false;  // the target is in the volume
    bool isGrounded = false;
    bool isEnoughStamina = false;
    bool isEnoughClose = false;
    engine::Ref<CharacterController::AnimationController> animationController;
    engine::Ref<CharacterController::Player> player;
};

}  // namespace KavoGame::Character
