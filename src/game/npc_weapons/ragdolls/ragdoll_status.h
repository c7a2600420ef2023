#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "game/character/hit_entity.h"

namespace engine {
class Body;
}

namespace KavoGame::Enemy {

class RagdollDamageReciever;
class RagdollWakeUper;

/// The health of somebody who lies as a ragdoll, beside its `RagdollWakeUper`.
class RagdollStatus final : public Character::CharacterController::HitEntity {
public:
    // Metres a second below which every bone must be for the body to count as at rest.
    static constexpr float CanNotWakeUpSpeedPlayer = 0.3f;
    static constexpr float CanNotWakeUpSpeedNpc = 0.1f;
    /// Seconds before the first look, and between looks.
    static constexpr float BeginCheckWakeUpAbilityTime = 1.f;
    static constexpr float CheckWakeUpAbilityPeriod = 1.f;
    static constexpr float HeadDamageMultiplier = 5.f;
    static constexpr float DefaultDamageMultiplier = 1.f;
    static constexpr std::string_view HeadName = "head";
    /// How much more the struck bone is pushed.
    static constexpr float ToSpecificBodyForceCounter = 1.5f;

    /// A small sensor, of which each bone gets one from the pool.
    engine::Template BoneSource;

    /// Gives each body at or below `rootObject` a receiver.
    void Init(float currentHp, engine::Object& rootObject, Character::CharacterController::Faction newFaction);
    void DeInit();
    /// Looks once a second whether the body has come to rest, and then has it get up.
    void CheckWakeUpAbility();
    /// Changes the velocity of every bone by `force`, and that of `appliedBodyPart` by more.
    void ApplyForce(const engine::Body& appliedBodyPart, engine::Vec3 force);
    /// It dies, and floats at that height.
    void Drowning(float waterDepth);

    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector) override;
    /// The registry hears only of the humanoid's death.
    void OnDie() override;

private:
    void AddReceiver(engine::Object& bone);
    bool IsAtRest() const;
    engine::Routine WakeUpCheck();

    /// Its bones' bodies, once they have been looked for.
    const std::vector<engine::Ref<engine::Body>>& Rigidbodies();

    engine::Ref<RagdollWakeUper> wakeUper;
    std::vector<engine::Ref<RagdollDamageReciever>> damageRecievers;
    float canNotWakeUpSpeed = CanNotWakeUpSpeedNpc;
    engine::Ref<engine::Object> mainRootObject;
    std::vector<engine::Ref<engine::Body>> rigidbodies;
};

/// On each bone of a ragdoll: passes hits and hard knocks on to its status.
class RagdollDamageReciever final : public Character::CharacterController::HitEntity {
public:
    /// Metres a second of impact from which a knock hurts.
    static constexpr float kKnockSpeed = 6.f;
    // A hit's damage, up to the first, over the second is the speed that it gives.
    static constexpr float MaxVelocityCounter = 15.f;
    static constexpr float AppliedForceReducer = 5.f;

    /// Empty once the ragdoll has ended.
    engine::Ref<RagdollStatus> RdStatus;
    engine::Ref<engine::Object> RecieverSensor;
    /// The object of the status.
    engine::Ref<engine::Object> rootParent;
    float DamageMultiplier = 1.f;

    engine::Body& BodyPartRigidbody() const;
    /// The bone's speed.
    float Magnitude() const;
    /// Puts its ragdoll down again if that is getting up.
    void KnockDown();
    void DeInit();

    void OnHit(DamageType damageType, engine::Ref<HitEntity> owner, float damage, engine::Vec3 hitPos,
               engine::Vec3 hitVector) override;
    void OnDie() override {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnContactEnter(const engine::Contact& contact) override;

    // Looked up once for all bones.
    static inline int terrainLayerNumber = -1;
    static inline int staticObjectLayerNumber = -1;
    static inline int complexStaticObjectLayerNumber = -1;
    static inline int WaterLayerNumber = -1;

    engine::Ref<engine::Body> rigidBody;
};

}  // namespace KavoGame::Enemy
