#pragma once

#include <vector>

#include "engine/scene/layers.h"
#include "engine/scene/object.h"
#include "game/character/factions/faction.h"

namespace engine {
class Animator;
class Body;
}  // namespace engine
namespace KavoGame::Character::CharacterController {
class Human;
}

namespace KavoGame::Enemy {

class RagdollStatus;

enum class RagdollState { Animated, Ragdolled, BlendToAnim };

/// Runs a ragdoll that stands in for a humanoid. Once the body rests, it blends the bones into a clip of getting up,
/// and then puts the humanoid back in its place; a ragdoll that dies stays as a corpse.
///
/// It comes from the pool, and goes under the ragdoll's root, which has the animator. Whoever starts a ragdoll also
/// switches the humanoid off, and makes the ragdoll its current one.
class RagdollWakeUper final : public engine::Component {
public:
    /// Seconds at the start of the blend, in which the root is placed.
    static constexpr float getUpTransTime = 0.05f;
    // Freeing a trapped player: after so many seconds, heavy bodies so near are pushed so hard, for so much harm.
    static constexpr int ForceWakeupTime = 10;
    static constexpr int PushRigidbodiesRadius = 10;
    static constexpr int PushForce = 500;
    static constexpr int PeriodicDamage = 10;
    /// The layer "BigDynamic", looked up when the first one is made.
    static inline int BigDynamicLayerNumber = -1;

    /// Seconds.
    float BlendTime = 0.5f;
    float WakeUpFromChestAnimLength = 0.f;
    float WakeUpFromBackAnimationLength = 0.f;
    /// What it gets up on.
    engine::LayerMask RayLayerMask;
    /// Its machine has the bools "GetUpFromBack" and "GetUpFromChest".
    engine::Ref<engine::Animator> WakeUpAnimController;
    RagdollState CurrentState = RagdollState::Ragdolled;

    /// `rootObject` is the humanoid's.
    void Init(engine::Object& rootObject, float currentHp, Character::CharacterController::Faction newFaction);
    /// Ends the ragdoll, and goes back to the pool. Only the living get their humanoid back.
    void DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent);
    bool IsPlayer() const;

    /// Starts getting up, or knocks one down again that is past the blend.
    void SetRagdollWakeUpStatus(bool wakeUp);
    /// Frees a player who has been trapped for long, at the cost of some health.
    void TryWakeup();
    void OnHealthChange(float amount);
    /// Anybody but the player floats at that height.
    void Drowning(float waterDepth);

private:
    struct BodyPart {
        engine::Ref<engine::Object> Transform;
        engine::Vec3 StoredPosition;
        engine::Quat StoredRotation;
    };

    void OnCreate() override;
    void OnLateFrame() override;

    /// Hands the bones to the simulation, or to the animator.
    void SetLimp(bool limp);
    void KnockDown();
    void StartGettingUp();
    void PlaceRootUnderBody();
    float GroundHeightAt(engine::Vec3 position) const;
    void BlendBones(float ragdollShare);
    void FinishBlend();
    engine::Routine ReplaceOnNpcWithDelay(float time);
    void LeaveCorpse(Character::CharacterController::Human& human, bool callOnDieEvent);
    void BringBack(Character::CharacterController::Human& human);

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Object> rootTransform;
    engine::Ref<engine::Object> mainObject;
    engine::Ref<Character::CharacterController::Human> mainHuman;
    engine::Ref<RagdollStatus> rdStatus;
    float ragDollDestroyTime = 0.f;  // how long a corpse stays
    float knockdownTime = 0.f;

    // How it lay when it began to get up.
    std::vector<BodyPart> bodyParts;
    float rdEndTime = -100.f;
    engine::Vec3 rdHipPosition;
    engine::Vec3 rdHeadPosition;
    engine::Vec3 rdFeetPosition;
    float currentReplaceTime = 0.f;
};

/// Keeps the hips of a drowned ragdoll at the surface.
class RagdollDrowning final : public engine::Component {
public:
    void Init(engine::Object& hips, float hight);

private:
    engine::Routine Float();

    float waterHight = 0.f;
    engine::Ref<engine::Body> hips;
};

}  // namespace KavoGame::Enemy
